#pragma once
// A key window whose root is a plain library screen, for tests that show screens and pop-ups.
#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <gtest/gtest.h>

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_shared<platform::Window>();
        root = std::make_shared<vorek::BaseViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    /// Runs what is queued and lets animations and transitions finish.
    static void settle() { platform::MainQueue::shared().advance(1.0); }
    static void turn() { platform::MainQueue::shared().drain(); }

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<vorek::BaseViewController> root;
};
