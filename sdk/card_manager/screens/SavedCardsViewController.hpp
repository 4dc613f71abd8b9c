#pragma once
// The saved-cards screen, the scene "SavedCardsViewController" of the "CardDetails" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class SavedCardsViewController : public BaseViewController {};

} // namespace vorek
