#pragma once
// ValU at the gateway: the seeded ValU customers (section "valuCustomers" of the seed file: code,
// one-time password, credit limit and the tenures with their yearly rates) and the verifications
// handed out so far, which a ValU charge must name. Both ValU handlers share it.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gatewaysim::valu {

struct SeedTenure {
    std::int64_t months = 0;
    /// Percent per year.
    double rate = 0;
};

struct SeedValuCustomer {
    std::string customerCode;
    std::string otp;
    double limit = 0;
    std::vector<SeedTenure> tenures;
};

/// One verification the gateway answered; a charge consumes it.
struct Verification {
    std::string referenceNumber;
    std::string transactionId;
    std::string merchantCode;
    std::string customerCode;
    double amount = 0;
    std::vector<std::int64_t> tenureMonths;
    bool charged = false;
    /// A charge naming it is being settled (its coupon, its points): no other may start.
    bool settling = false;
};

/// The seeded ValU customer with that code (exactly as sent), or none.
std::optional<SeedValuCustomer> seededCustomer(const SeedData& seed, const std::string& customerCode);

/// Records a new verification with fresh reference number and transaction id.
Verification recordVerification(const std::string& merchantCode, const std::string& customerCode, double amount,
                                const std::vector<std::int64_t>& tenureMonths);
/// The verification with that reference number, or none.
std::optional<Verification> findVerification(const std::string& referenceNumber);
/// Starts the settlement of a charge naming the verification; false when it is charged already,
/// being charged by another request, or unknown.
bool beginCharge(const std::string& referenceNumber);
/// Ends what `beginCharge` started: the verification is charged when the settlement went
/// through, and usable again when it was refused.
void endCharge(const std::string& referenceNumber, bool settled);

/// A text member of the body ("" when absent, a number's JSON text).
std::string text(const nlohmann::json& body, const char* key);
/// The signature every ValU body carries: merchantCode, merchantRefNum, customerProfileId, "VALU",
/// the amount with two decimals and the ValU customer code, closed by the merchant's secure key.
bool validSignature(const ChargeRequest& charge, double amount);
/// A refusal in the gateway's charge-answer form: HTTP 200 with the gateway's own status code.
Reply declined(int statusCode, const std::string& description);

/// The two ValU steps on the charge endpoint (a body with "valUBillData" is the charge).
Reply verify(const ChargeRequest& charge);
Reply charge(const ChargeRequest& charge, Ledgers& ledgers);

} // namespace gatewaysim::valu
