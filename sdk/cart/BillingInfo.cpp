/*
 * Posts a bill to the merchant endpoint and reports the outcome through a completion. The view
 * model feeds one sample item into the shared service, which wraps it in a bill-upload message,
 * encodes it, sends it and decodes the reply.
 */
#include "sdk/cart/BillingInfo.hpp"

#include "sdk/cart/BillUploadRequestParams.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/api/MerchantAPIs.hpp"
#include "sdk/shipping/ShippingCall.hpp"

namespace vorek {

std::shared_ptr<BillingInfo> BillingInfo::shared() {
    static auto instance = std::make_shared<BillingInfo>();
    return instance;
}

// A success completes too (with the reply object), so a caller's loading state always ends.
void BillingInfo::billUploadRequest(const std::vector<BillItems>& items, BillUploadCompletion completion) {
    auto body = shipping_call::body(
        BillUploadRequestParams(MessageCode::BillUploadRq, RequestModelType::BillRequestDataModel, items));
    // Without an encoded body nothing is sent; the error is handed to later() instead of being
    // reported from inside this call.
    if (!body) {
        shipping_call::later([completion] { completion(std::any(), shipping_call::responseNotParsed()); });
        return;
    }
    shipping_call::send(shipping_call::url(MerchantAPIs::merchantInfo), platform::HttpMethod::Post, *body,
                        [completion](const std::optional<std::string>& data, shipping_call::ErrorPtr error) {
                            // An error ends the handler here, so the completion is not called a
                            // second time below.
                            if (error) return completion(std::any(), error);
                            auto reply = shipping_call::decodeBody<platform::Json>(data, false);
                            // A reply that yields no value still completes, with an empty any and
                            // a null error, so callers must check for a value before casting.
                            completion(reply ? std::any(reply.value()) : std::any(), nullptr);
                        });
}

void BillUploadViewModel::billUploadRequest(BillUploadCompletion completion) {
    BillItems sample;
    sample.itemId = "123";
    sample.productSKU = "123";
    sample.quantity = 1;
    sample.price = 100.0;
    sample.billDescription = "test bill description";
    BillingInfo::shared()->billUploadRequest({sample}, std::move(completion));
}

} // namespace vorek
