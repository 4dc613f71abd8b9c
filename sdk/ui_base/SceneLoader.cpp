/*
 * Looks the storyboard up in the library's bundle and asks it for the scene; without a storyboard
 * the identifier is never used.
 */
#include "sdk/ui_base/SceneLoader.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace vorek {

std::shared_ptr<platform::ViewController> instantiateScene(const std::string& storyboard, const std::string& identifier) {
    auto board = platform::Storyboard::load(storyboard, frameworkBundle());
    return board ? board->instantiateViewController(identifier) : nullptr;
}

} // namespace vorek
