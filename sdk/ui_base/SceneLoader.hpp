#pragma once
// Creating the library's screens from the storyboards in its bundle.
#include "platform/uikit/Storyboard.hpp"

#include <memory>
#include <string>

namespace vorek {

/// A new controller of scene `identifier` of the storyboard `storyboard` in the library's bundle;
/// null when the bundle, the storyboard or the scene is missing.
std::shared_ptr<platform::ViewController> instantiateScene(const std::string& storyboard, const std::string& identifier);

/// The same, cast to `T`; null when the scene's controller is of another class.
template <class T>
std::shared_ptr<T> instantiateScene(const std::string& storyboard, const std::string& identifier) {
    return std::dynamic_pointer_cast<T>(instantiateScene(storyboard, identifier));
}

} // namespace vorek
