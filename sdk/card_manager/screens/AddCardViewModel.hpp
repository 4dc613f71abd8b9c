#pragma once
// The rules a newly typed card must pass before it is saved: lengths only (16 characters of card
// number once blanks are gone, a 2-character month and year, a 3-character CVV). A failure puts
// the localised text of its rule into `error`; a pass sends the same card on `success`.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class AddCardViewModel : public BaseViewModel {
public:
    AddCardViewModel() = default;

    /// The text of the last failed rule; each failure assigns it anew.
    Observable<std::string> error{std::string()};
    /// Each card that passed every rule (the object given, not a copy).
    const platform::PublishSubject<std::shared_ptr<CardDetailsModel>> success;

    /// Number, month and year; the branded prepaid card needs no CVV. An absent card does nothing.
    virtual void validateMirtalsCard(const std::shared_ptr<CardDetailsModel>& card);
    /// Number, month, year and CVV. An absent card does nothing.
    virtual void validateCard(const std::shared_ptr<CardDetailsModel>& card);
    /// 16 characters once white space is removed.
    virtual bool isValidCardNumber(const std::optional<std::string>& card_number);
    /// A month and a year, both non-empty, before and after the first "/".
    virtual bool isValidExpiry(const std::optional<std::string>& expiration);
    /// 3 characters once white space is removed.
    virtual bool isValidCVV(const std::optional<std::string>& cvv);

private:
    void validate(const std::shared_ptr<CardDetailsModel>& card, bool withCVV);
};

} // namespace vorek
