#pragma once
// The governorate look-up tree: governorates hold cities, cities hold areas, areas hold streets.
// Decoded from the gateway's governorate look-up and cached by the shipping service; a record
// chosen in the add-address form is the very object held in that cache.
#include "platform/foundation/Json.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class Street;
class Area;
class City;

/// One governorate. Its texts are fixed once made; `cities` and `id` may be replaced.
class Governorate {
public:
    Governorate() = default;
    Governorate(std::optional<std::string> code, std::optional<std::string> name,
                std::optional<std::string> namePrimaryLang, std::optional<std::string> nameSecondaryLang,
                std::optional<std::vector<std::shared_ptr<City>>> cities);

    const std::optional<std::string>& code() const { return code_; }
    const std::optional<std::string>& name() const { return name_; }
    const std::optional<std::string>& namePrimaryLang() const { return namePrimaryLang_; }
    const std::optional<std::string>& nameSecondaryLang() const { return nameSecondaryLang_; }

    std::optional<std::vector<std::shared_ptr<City>>> cities;
    std::optional<std::int64_t> id;

    /// The primary-language name when the app language is exactly "EN", else the secondary one.
    std::string nameToDisplay() const;

    friend void from_json(const platform::Json& j, Governorate& value);

private:
    std::optional<std::string> code_;
    std::optional<std::string> name_;
    std::optional<std::string> namePrimaryLang_;
    std::optional<std::string> nameSecondaryLang_;
};

/// One city of a governorate; `area` holds all its areas.
class City {
public:
    City() = default;
    City(std::optional<std::string> code, std::optional<std::string> name, std::optional<std::string> namePrimaryLang,
         std::optional<std::string> nameSecondaryLang, std::optional<std::vector<std::shared_ptr<Area>>> area);

    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;
    std::optional<std::vector<std::shared_ptr<Area>>> area;
    std::optional<std::int64_t> id;

    std::string nameToDisplay() const;
};

/// One area of a city; `street` holds all its streets.
class Area {
public:
    Area() = default;
    Area(std::optional<std::string> code, std::optional<std::string> name, std::optional<std::string> namePrimaryLang,
         std::optional<std::string> nameSecondaryLang, std::optional<std::vector<std::shared_ptr<Street>>> street);

    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;
    std::optional<std::vector<std::shared_ptr<Street>>> street;
    std::optional<std::int64_t> id;

    std::string nameToDisplay() const;
};

/// One street of an area.
class Street {
public:
    Street() = default;
    Street(std::optional<std::string> code, std::optional<std::string> name, std::optional<std::string> namePrimaryLang,
           std::optional<std::string> nameSecondaryLang);

    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;
    std::optional<std::int64_t> id;

    std::string nameToDisplay() const;
};

void to_json(platform::Json& j, const Governorate& value);
void from_json(const platform::Json& j, Governorate& value);
void to_json(platform::Json& j, const City& value);
void from_json(const platform::Json& j, City& value);
void to_json(platform::Json& j, const Area& value);
void from_json(const platform::Json& j, Area& value);
void to_json(platform::Json& j, const Street& value);
void from_json(const platform::Json& j, Street& value);

/// The record an untyped form value holds, when it holds a `std::shared_ptr<T>` to one; null for
/// an empty value, a null pointer or a value of any other kind.
template <class T>
std::shared_ptr<T> lookUpRecord(const std::any& value) {
    if (const auto* held = std::any_cast<std::shared_ptr<T>>(&value)) return *held;
    return nullptr;
}

} // namespace vorek
