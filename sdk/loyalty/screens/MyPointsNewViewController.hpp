#pragma once
// The points screen, the scene "MyPointsViewController" of the "MyPoints" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class MyPointsNewViewController : public BaseViewController {};

} // namespace vorek
