/*
 * Checks a card field by field and publishes one outcome for each call: an error text or the card
 * itself. Both public validation methods lead to the same private routine and differ only in
 * whether the CVV counts. The form observes both outputs and passes them on to its host.
 */
#include "sdk/card_manager/screens/AddCardViewModel.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"

namespace vorek {

void AddCardViewModel::validateMirtalsCard(const std::shared_ptr<CardDetailsModel>& card) { validate(card, false); }

void AddCardViewModel::validateCard(const std::shared_ptr<CardDetailsModel>& card) { validate(card, true); }

// The rules run as one chain in the order number, month, year, CVV, so a card with several faults
// reports only the first. An absent field is read as empty text and fails its length rule.
void AddCardViewModel::validate(const std::shared_ptr<CardDetailsModel>& card, bool withCVV) {
    if (!card) return;
    std::optional<AddCardErrorMessages> failure;
    if (!isValidCardNumber(card->cardNumber.value_or("")))
        failure = AddCardErrorMessages::invalidCardNumber;
    else if (characterCount(card->cardExpiryMonth.value_or("")) != 2)
        failure = AddCardErrorMessages::invalidMonth;
    else if (characterCount(card->cardExpiryYear.value_or("")) != 2)
        failure = AddCardErrorMessages::invalidYear;
    else if (withCVV && !isValidCVV(card->cvv.value_or("")))
        failure = AddCardErrorMessages::invalidCVV;
    if (failure) {
        error.setValue(Localized::getString(rawValue(*failure)));
        return;
    }
    // Reached only when no rule failed, so a single call never sends both an error and a card.
    success.onNext(card);
}

bool AddCardViewModel::isValidCardNumber(const std::optional<std::string>& card_number) {
    return card_number && characterCount(removingWhitespaces(*card_number)) == 16;
}

// For "12/27/1" the year ends at the second slash and is "27"; "/27" fails for its empty month.
bool AddCardViewModel::isValidExpiry(const std::optional<std::string>& expiration) {
    if (!expiration) return false;
    const auto slash = expiration->find('/');
    if (slash == std::string::npos) return false;
    const auto next = expiration->find('/', slash + 1);
    const std::string month = expiration->substr(0, slash);
    const std::string year = expiration->substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    return !month.empty() && !year.empty();
}

bool AddCardViewModel::isValidCVV(const std::optional<std::string>& cvv) {
    return cvv && characterCount(removingWhitespaces(*cvv)) == 3;
}

} // namespace vorek
