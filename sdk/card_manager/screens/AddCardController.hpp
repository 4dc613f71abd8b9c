#pragma once
// The add-card screen's logic holder: the view model it shares with its screen, and a way back.
#include "platform/uikit/Object.hpp"
#include "sdk/card_manager/screens/CardDetailsViewModel.hpp"

#include <functional>
#include <memory>

namespace vorek {

class AddCardController : public platform::Object {
public:
    explicit AddCardController(std::shared_ptr<CardDetailsViewModel> viewModel = std::make_shared<CardDetailsViewModel>())
        : viewModel(std::move(viewModel)) {}

    const std::shared_ptr<CardDetailsViewModel> viewModel;
    std::function<void()> goBack;
};

} // namespace vorek
