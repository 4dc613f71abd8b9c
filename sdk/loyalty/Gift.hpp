#pragma once
// What a voucher offer of the merchant's loyalty program gives, and the program records nested in it.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One gift type that a program type supports.
struct SupportedGiftTypes {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

/// The type of a loyalty program.
struct ProgramType {
    std::optional<std::int64_t> id;
    std::optional<std::string> nameEn;
    std::optional<std::string> nameAr;
    std::optional<std::string> code;
    std::optional<std::vector<SupportedGiftTypes>> supportedGiftTypes;
    std::optional<bool> generate;
};

/// The program a gift belongs to.
struct Program {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameEn;
    std::optional<std::string> nameAr;
    std::optional<std::int64_t> minOffer;
    std::optional<ProgramType> programType;
    std::optional<bool> partial;
};

/// What the customer gets for the points of an offer.
struct Gift {
    std::optional<std::string> description;
    std::optional<std::int64_t> id;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
    std::optional<std::string> descriptionEn;
    std::optional<std::string> descriptionAr;
    std::optional<std::int64_t> loyaltyPointCost;
    std::optional<double> cashAmount;
    std::optional<std::string> giftType;
    std::optional<std::int64_t> budget;
    std::optional<std::int64_t> customerPrice;
    std::optional<std::int64_t> aggregatorPrice;
    std::optional<std::int64_t> partnerPrice;
    std::optional<double> consumedBudget;
    std::optional<bool> canRetrievedOnline;
    std::optional<Program> program;
    std::optional<std::string> image;
    std::optional<double> discountValue;
    std::optional<std::string> discountType;
};

void to_json(platform::Json& j, const SupportedGiftTypes& v);
void from_json(const platform::Json& j, SupportedGiftTypes& v);
void to_json(platform::Json& j, const ProgramType& v);
void from_json(const platform::Json& j, ProgramType& v);
void to_json(platform::Json& j, const Program& v);
void from_json(const platform::Json& j, Program& v);
void to_json(platform::Json& j, const Gift& v);
void from_json(const platform::Json& j, Gift& v);

} // namespace vorek
