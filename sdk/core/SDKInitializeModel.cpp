/*
 * Fills the run state from a launch model and codes it to and from JSON. `shared` gives the state
 * of the launch in scope, or else one process-wide instance. `initializeLaunchSDK` starts a new
 * run generation and then replaces each field, so nothing of an earlier launch remains. Writing
 * and reading use the same keys, with `isMock` the only one read as required.
 */
#include "sdk/core/SDKInitializeModel.hpp"

#include "platform/foundation/DateCoding.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"

namespace vorek {

std::shared_ptr<SDKInitializeModel> SDKInitializeModel::shared() {
    // A request built for a launch reads that launch's own run (see LaunchRun).
    if (const auto* run = LaunchRun::inScope()) return run->state();
    // The instance is created and its reset hook registered in one static initialiser, which C++
    // runs once even when threads race for it.
    static const std::shared_ptr<SDKInitializeModel> instance = [] {
        auto created = std::make_shared<SDKInitializeModel>();
        platform::RunReset::registerHook("vorek.SDKInitializeModel", [weak = std::weak_ptr(created)] {
            // A blank model is assigned into the existing object, so pointers handed out earlier
            // see the reset too. The weak pointer keeps the hook from prolonging the object's
            // life.
            if (auto model = weak.lock()) *model = SDKInitializeModel();
        });
        return created;
    }();
    return instance;
}

void SDKInitializeModel::initializeLaunchSDK(const std::shared_ptr<VorekLaunchModel>& m, bool mock) {
    // Comes before the fields change, so `RunGeneration::latest` already names the new run while
    // they are being replaced.
    RunGeneration::advance();
    // A null launch model clears the pointer, rather than leaving the previous launch's customer
    // in place.
    customer = m ? m->customer() : nullptr;
    merchant = m ? m->merchant() : nullptr;
    chargeItems = m ? m->chargeItems() : std::nullopt;
    isMock = mock;
    shippingAddress = m ? m->shippingAddress() : nullptr;
    scheduledTime = m ? m->scheduledTime() : std::nullopt;
    beId = m ? m->beId() : std::nullopt;
    // The first read of the launch model's style is what loads it, after the launch has set the
    // configuration's language.
    style = m ? m->style() : std::nullopt;
    // With no launch model the flag is absent rather than false, so the two stay distinct.
    skipReceipt = m ? std::optional<bool>(m->skipReceipt()) : std::nullopt;
    skipCustomerInput = m ? std::optional<bool>(m->skipCustomerInput()) : std::nullopt;
    beneficiaryName = m ? m->beneficiaryName() : std::nullopt;
    beneficiaryWalletNumber = m ? m->beneficiaryWalletNumber() : std::nullopt;
    avlFees = m ? m->avlFees() : std::nullopt;
    signature = m ? m->signature() : std::nullopt;
}

void to_json(platform::Json& j, const SDKInitializeModel& m) {
    using namespace platform::coding;
    // Starting from an empty object drops whatever `j` held before.
    j = platform::Json::object();
    putOptional(j, "customer", m.customer);
    putOptional(j, "merchant", m.merchant);
    putOptional(j, "chargeItems", m.chargeItems);
    put(j, "isMock", m.isMock);
    putOptional(j, "shippingAddress", m.shippingAddress);
    putOptional(j, "scheduledTime", m.scheduledTime);
    putOptional(j, "beId", m.beId);
    putOptional(j, "style", m.style);
    putOptional(j, "skipReceipt", m.skipReceipt);
    putOptional(j, "skipCustomerInput", m.skipCustomerInput);
    putOptional(j, "beneficiaryName", m.beneficiaryName);
    putOptional(j, "beneficiaryWalletNumber", m.beneficiaryWalletNumber);
    putOptional(j, "avlFees", m.avlFees);
    putOptional(j, "signature", m.signature);
}

void from_json(const platform::Json& j, SDKInitializeModel& m) {
    using namespace platform::coding;
    optional(j, "customer", m.customer);
    optional(j, "merchant", m.merchant);
    optional(j, "chargeItems", m.chargeItems);
    // `isMock` has no absent state: `to_json` writes it unconditionally, and reading counts on
    // finding it.
    required(j, "isMock", m.isMock);
    optional(j, "shippingAddress", m.shippingAddress);
    optional(j, "scheduledTime", m.scheduledTime);
    optional(j, "beId", m.beId);
    optional(j, "style", m.style);
    optional(j, "skipReceipt", m.skipReceipt);
    optional(j, "skipCustomerInput", m.skipCustomerInput);
    optional(j, "beneficiaryName", m.beneficiaryName);
    optional(j, "beneficiaryWalletNumber", m.beneficiaryWalletNumber);
    optional(j, "avlFees", m.avlFees);
    optional(j, "signature", m.signature);
}

} // namespace vorek
