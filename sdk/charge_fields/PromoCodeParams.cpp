/*
 * Builds the request that checks a promo code: the JSON body and the address it is sent to. The
 * constructor takes the language and cart lines from the shared run state, so that state has to be
 * filled in before a body is created. The address is built separately and reads the merchant and
 * the server setting when called.
 */
#include "sdk/charge_fields/PromoCodeParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/TextCase.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/api/MerchantAPIs.hpp"

namespace vorek {

using namespace platform::coding;

PromoCodeParams::PromoCodeParams(std::optional<std::string> coupon, std::optional<std::string> partnerId,
                                 std::optional<double> amount) {
    language = VorekSDKConfigurationManager::shared()->getAppLanguage();
    // The code is sent in upper case, so "save10" goes out as "SAVE10"; an absent coupon stays
    // absent.
    if (coupon) this->coupon = platform::uppercased(*coupon);
    this->partnerId = std::move(partnerId);
    purchaseItems = getPurchaseItems();
    // A missing amount becomes 0, so the field holds a number after this constructor.
    purchaseAmount = amount.value_or(0);
}

// A missing list and an empty one both give an empty result. Null lines are skipped, so positions
// here can differ from those in the cart.
std::vector<std::shared_ptr<PurchaseItemsParamsModel>> PromoCodeParams::getPurchaseItems() {
    std::vector<std::shared_ptr<PurchaseItemsParamsModel>> items;
    const auto& lines = SDKInitializeModel::shared()->chargeItems;
    if (!lines) return items;
    for (const auto& line : *lines) {
        if (!line) continue;
        // The item's identifier is passed twice, as the first and as the fifth argument.
        items.push_back(std::make_shared<PurchaseItemsParamsModel>(
            line->itemId, line->quantity, line->price, line->charge_description, line->itemId, line->addons));
    }
    return items;
}

std::string PromoCodeParams::getMerchantAccountNumber() {
    const auto& merchant = SDKInitializeModel::shared()->merchant;
    return merchant ? merchant->merchantCode().value_or("") : std::string();
}

std::string PromoCodeParams::urlToValidatePromoCode() {
    // Path and server address are joined before parsing; if the result is no usable address, the
    // caller gets empty text.
    auto url = parseRequestAddress(VorekSDKConfigurationManager::shared()->getServerAddress() +
                                         PaymentMethodAPIs::validatePromoCode);
    if (!url) return "";
    appendQueryItem(*url, "merchantAccNo", getMerchantAccountNumber());
    // Every "+" of the whole text, so that the gateway never reads one as a space.
    std::string text = url->absoluteString();
    // Runs after the query is added, so a plus in the merchant code is covered too: "a+b" becomes
    // "a%2Bb". The search resumes 3 characters on, just past the inserted text.
    for (std::size_t at = text.find('+'); at != std::string::npos; at = text.find('+', at + 3))
        text.replace(at, 1, "%2B");
    return text;
}

void to_json(platform::Json& j, const PromoCodeParams& body) {
    j = platform::Json::object();
    putOptional(j, "language", body.language);
    putOptional(j, "coupon", body.coupon);
    putOptional(j, "partnerId", body.partnerId);
    putOptional(j, "purchaseItems", body.purchaseItems);
    putOptional(j, "purchaseAmount", body.purchaseAmount);
}

// Reads the coupon as it stands; the change to upper case belongs to the constructor alone.
void from_json(const platform::Json& j, PromoCodeParams& body) {
    optional(j, "language", body.language);
    optional(j, "coupon", body.coupon);
    optional(j, "partnerId", body.partnerId);
    optional(j, "purchaseItems", body.purchaseItems);
    optional(j, "purchaseAmount", body.purchaseAmount);
}

} // namespace vorek
