#pragma once
// The bank installment plans a merchant offers: one entry of the gateway's plan list, the plan it
// carries and that plan's status. Made by decoding the list and never changed afterwards.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

struct InstallmentStatus {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

/// One bank installment plan; `id` 0 stands for paying the full amount.
struct InstallmentPlans {
    /// Everything but the status, which only the gateway's list carries.
    struct Fields {
        std::optional<std::int64_t> id = 0;
        std::optional<std::string> nameAr{};
        std::optional<std::string> nameEn{};
        std::optional<double> rate{};
        std::optional<std::int64_t> noOfMonths{};
        std::optional<double> minAmount{};
        std::optional<double> maxAmount{};
        std::optional<std::int64_t> startDate{};
        std::optional<std::int64_t> endDate{};
        std::optional<std::string> type{};
    };
    /// `InstallmentPlans(Fields{})` is the pay-the-full-amount plan: `id` 0, every other field absent.
    explicit InstallmentPlans(const Fields& fields)
        : id(fields.id), nameAr(fields.nameAr), nameEn(fields.nameEn), rate(fields.rate), noOfMonths(fields.noOfMonths),
          minAmount(fields.minAmount), maxAmount(fields.maxAmount), startDate(fields.startDate), endDate(fields.endDate),
          type(fields.type) {}

    std::optional<std::int64_t> id;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
    /// Percent per year.
    std::optional<double> rate;
    std::optional<std::int64_t> noOfMonths;
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    std::optional<std::int64_t> startDate;
    std::optional<std::int64_t> endDate;
    std::optional<InstallmentStatus> status;
    std::optional<std::string> type;

private:
    InstallmentPlans() = default;  // the decoder's starting point: every field absent
    friend struct platform::coding::Strict<InstallmentPlans>;
};

/// One entry of the plan list; shared between the plans cache and the checkout.
class InstallmentPlansData {
public:
    virtual ~InstallmentPlansData() = default;
    std::optional<std::int64_t> id;
    std::optional<InstallmentPlans> installmentPlan;
    std::optional<std::string> applyTo;
    std::optional<bool> requiredItemsValidation;
};

void to_json(platform::Json& j, const InstallmentStatus& value);
void from_json(const platform::Json& j, InstallmentStatus& value);
void to_json(platform::Json& j, const InstallmentPlans& value);
void from_json(const platform::Json& j, InstallmentPlans& value);
void to_json(platform::Json& j, const InstallmentPlansData& value);
void from_json(const platform::Json& j, InstallmentPlansData& value);

} // namespace vorek
