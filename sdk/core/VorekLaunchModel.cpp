/*
 * Fills, encodes and decodes the launch record and supplies its style. The constructor and
 * from_json both leave the style untouched, so the first style() call goes to the app's property
 * list unless setStyle ran before it. The two JSON functions use the same keys and go through the
 * virtual accessors, so an override in a subclass takes part in both.
 */
#include "sdk/core/VorekLaunchModel.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/DateCoding.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace vorek {

// The customer and merchant pointers are moved in, not cloned, so later changes the host makes to
// those objects show in the model.
VorekLaunchModel::VorekLaunchModel(std::shared_ptr<LaunchCustomerModel> customer,
                                   std::shared_ptr<LaunchMerchantModel> merchant, std::optional<ChargeItems> chargeItems,
                                   std::optional<std::string> signature)
    : customer_(std::move(customer)),
      merchant_(std::move(merchant)),
      chargeItems_(std::move(chargeItems)),
      signature_(std::move(signature)) {}

std::optional<Style> VorekLaunchModel::style() {
    // Only the outer optional is tested: after setStyle with an absent style it is filled, so this
    // line is skipped and the absence is returned.
    if (!style_) style_ = std::optional<Style>(getStyleFromPlist());
    return *style_;
}

Style VorekLaunchModel::getStyleFromPlist() {
    auto main = platform::Bundle::main();
    auto path = main ? main->pathForResource("Style", "plist") : std::nullopt;
    // Each failed step ends in a default Style, not an absent one, and style() keeps it, so a list
    // that could not be read is not tried again.
    if (!path) return Style();
    auto list = platform::PropertyList::readFile(*path);
    if (!list) return Style();
    auto decoded = platform::coding::decode<Style>(*list);
    return decoded ? *decoded : Style();
}

// The style is not written, so a model decoded from this JSON takes its style from the property
// list of the app it runs in.
void to_json(platform::Json& j, const VorekLaunchModel& m) {
    using namespace platform::coding;
    j = platform::Json::object();
    putOptional(j, "customer", m.customer());
    putOptional(j, "merchant", m.merchant());
    putOptional(j, "chargeItems", m.chargeItems());
    putOptional(j, "shippingAddress", m.shippingAddress());
    putOptional(j, "scheduledTime", m.scheduledTime());
    putOptional(j, "beId", m.beId());
    putOptional(j, "signature", m.signature());
    // The two flags have no absent state, so they are written every time, and from_json reads them
    // as required.
    put(j, "skipReceipt", m.skipReceipt());
    put(j, "skipCustomerInput", m.skipCustomerInput());
    putOptional(j, "beneficiaryName", m.beneficiaryName());
    putOptional(j, "beneficiaryWalletNumber", m.beneficiaryWalletNumber());
    putOptional(j, "avlFees", m.avlFees());
}

void from_json(const platform::Json& j, VorekLaunchModel& m) {
    using namespace platform::coding;
    // The fields are private, so each value is decoded into a local and handed over through its
    // setter.
    std::shared_ptr<LaunchCustomerModel> customer;
    optional(j, "customer", customer);
    m.setCustomer(customer);
    std::shared_ptr<LaunchMerchantModel> merchant;
    optional(j, "merchant", merchant);
    m.setMerchant(merchant);
    std::optional<ChargeItems> items;
    optional(j, "chargeItems", items);
    m.setChargeItems(items);
    std::shared_ptr<AddressList> address;
    optional(j, "shippingAddress", address);
    m.setShippingAddress(address);
    std::optional<platform::Date> scheduled;
    optional(j, "scheduledTime", scheduled);
    m.setScheduledTime(scheduled);
    std::optional<std::string> text;
    optional(j, "beId", text);
    m.setBeId(text);
    optional(j, "signature", text);
    m.setSignature(text);
    bool flag = true;
    required(j, "skipReceipt", flag);
    m.setSkipReceipt(flag);
    required(j, "skipCustomerInput", flag);
    m.setSkipCustomerInput(flag);
    optional(j, "beneficiaryName", text);
    m.setBeneficiaryName(text);
    optional(j, "beneficiaryWalletNumber", text);
    m.setBeneficiaryWalletNumber(text);
    std::optional<double> fees;
    optional(j, "avlFees", fees);
    m.setAvlFees(fees);
}

} // namespace vorek
