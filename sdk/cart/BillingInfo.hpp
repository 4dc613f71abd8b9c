#pragma once
// The billing service: posts a bill-upload message to the gateway's merchant endpoint, and the
// view model that uploads one fixed sample item through it.
#include "sdk/api/VorekError.hpp"
#include "sdk/shipping/ShippingFeeRequestParamsModel.hpp"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace vorek {

/// (result, error): the gateway's reply object on success, or the error.
using BillUploadCompletion = std::function<void(std::any, std::shared_ptr<VorekError>)>;

class BillingInfo {
public:
    static std::shared_ptr<BillingInfo> shared();
    virtual ~BillingInfo() = default;

    /// Posts the bill; completes exactly once, with the reply object or with the error.
    virtual void billUploadRequest(const std::vector<BillItems>& items, BillUploadCompletion completion);
};

class BillUploadViewModel {
public:
    /// Uploads one sample item ("123", quantity 1, price 100.0).
    virtual void billUploadRequest(BillUploadCompletion completion);
    virtual ~BillUploadViewModel() = default;
};

} // namespace vorek
