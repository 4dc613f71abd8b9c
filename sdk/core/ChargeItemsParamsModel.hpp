/*
 * Declares the cart line that CartAmounts sums and the JSON functions code. Hosts must go through
 * the four-argument constructor, while decoding starts from an empty line that only the class and
 * its friend can make.
 */
#pragma once
// One cart line of the order, built by the host.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
// Declared ahead so that the friend declaration below can name it without including its
// definition.
template <class T>
struct Strict;
}

namespace vorek {

class ChargeItemsParamsModel {
public:
    /// The host's way to build a cart line; every other field absent.
    ChargeItemsParamsModel(std::string itemId, std::optional<std::string> charge_description, double price,
                           long long quantity);
    virtual ~ChargeItemsParamsModel() = default;
    // Declaring the copies and the destructor leaves no implicit move, so moving a line copies it.
    ChargeItemsParamsModel(const ChargeItemsParamsModel&) = default;
    ChargeItemsParamsModel& operator=(const ChargeItemsParamsModel&) = default;

    std::string itemId;
    std::optional<std::string> charge_description;
    double price = 0;
    long long quantity = 0;
    std::optional<std::string> imageUrl;
    // Held by shared pointer, so a copied line shares its add-ons with the original, and entries
    // may be null.
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> addons;
    std::optional<double> originalPrice;
    std::optional<long long> width;
    std::optional<long long> height;
    std::optional<long long> length;
    std::optional<long long> weight;
    std::optional<std::string> variantCode;
    std::optional<std::vector<std::string>> reservationCodes;
    std::optional<std::string> earningRuleId;
    std::optional<std::string> specialRequest;
    /// Not coded.
    std::optional<double> tax;

private:
    ChargeItemsParamsModel() = default;  // the decoder's starting point
    friend struct platform::coding::Strict<ChargeItemsParamsModel>;
};

void to_json(platform::Json& j, const ChargeItemsParamsModel& item);
void from_json(const platform::Json& j, ChargeItemsParamsModel& item);

} // namespace vorek
