#pragma once
// The run state: one run's launch data plus the mock flag. It holds the host's very customer,
// merchant, cart-line and address objects; everything else is a copy taken at launch.
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Json.hpp"
#include "sdk/core/VorekLaunchModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class SDKInitializeModel {
public:
    /// The one run state; RunReset returns it to its first state.
    static std::shared_ptr<SDKInitializeModel> shared();

    /// Every optional field absent, isMock false.
    SDKInitializeModel() = default;
    virtual ~SDKInitializeModel() = default;
    SDKInitializeModel(const SDKInitializeModel&) = default;
    SDKInitializeModel& operator=(const SDKInitializeModel&) = default;

    /// Overwrites every field from `launchModel` (all absent when it is null) and the mock flag.
    virtual void initializeLaunchSDK(const std::shared_ptr<VorekLaunchModel>& launchModel, bool isMock);

    std::shared_ptr<LaunchCustomerModel> customer;
    std::shared_ptr<LaunchMerchantModel> merchant;
    std::optional<ChargeItems> chargeItems;
    bool isMock = false;
    std::shared_ptr<AddressList> shippingAddress;
    std::optional<platform::Date> scheduledTime;
    std::optional<std::string> beId;
    std::optional<Style> style;
    std::optional<bool> skipReceipt;
    std::optional<bool> skipCustomerInput;
    std::optional<std::string> beneficiaryName;
    std::optional<std::string> beneficiaryWalletNumber;
    std::optional<double> avlFees;
    std::optional<std::string> signature;
};

void to_json(platform::Json& j, const SDKInitializeModel& model);
void from_json(const platform::Json& j, SDKInitializeModel& model);

} // namespace vorek
