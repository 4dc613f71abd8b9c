#pragma once
// The gateway's answer to a ValU customer verification: its references and the customer's ValU
// transaction with the tenures on offer. The checkout keeps the last answer and hands it to the
// ValU charge, which sends its references back.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One tenure on offer: the number of monthly instalments and the instalment amount.
struct TenureList {
    std::optional<std::int64_t> tenureMonth = 0;
    std::optional<double> emi = 0.0;

    /// Both fields compared as optionals: absent equals only absent.
    bool operator==(const TenureList&) const = default;

    /// A tenure with every field absent, as an empty JSON object decodes.
    static TenureList absent() { return TenureList{std::nullopt, std::nullopt}; }
};

/// The customer's ValU data in the verification answer.
struct ValUCustomer {
    std::optional<std::string> transactionID;
    std::optional<double> totalFinancedAmount;
    std::optional<std::vector<TenureList>> tenureList;
};

/// The whole verification answer; shared between the checkout and the ValU charge.
class valUInstallmentsPlans {
public:
    valUInstallmentsPlans() = default;
    virtual ~valUInstallmentsPlans() = default;

    std::optional<std::string> type;
    std::optional<std::string> referenceNumber;
    std::optional<std::string> merchantRefNumber;
    std::optional<ValUCustomer> valUCustomer;
    std::optional<std::int64_t> statusCode;
    std::optional<std::string> statusDescription;
};

void to_json(platform::Json& j, const TenureList& value);
void from_json(const platform::Json& j, TenureList& value);
void to_json(platform::Json& j, const ValUCustomer& value);
void from_json(const platform::Json& j, ValUCustomer& value);
void to_json(platform::Json& j, const valUInstallmentsPlans& value);
void from_json(const platform::Json& j, valUInstallmentsPlans& value);

} // namespace vorek
