#pragma once
// Replacing a scene of the library's bundle for one test by replacing its class: the scene's
// class builds a `T` until the next run reset. A scene whose screen has not landed in its
// storyboard yet is named for this test only, with the class it will have; the bundle's files
// are never copied or rewritten.
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

template <class T>
void provideScene(const std::string& storyboard, const std::string& identifier) {
    auto board = platform::Storyboard::load(storyboard, vorek::frameworkBundle());
    ASSERT_TRUE(board) << "no storyboard \"" << storyboard << "\" in the library's bundle";
    auto sceneClass = board->sceneClass(identifier);
    if (!sceneClass) {
        sceneClass = identifier;
        platform::Storyboard::overrideScene(storyboard, identifier, sceneClass);
    }
    platform::ClassRegistry::shared().overrideClass<T>(*sceneClass);
}

} // namespace testsupport
