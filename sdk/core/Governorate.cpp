/*
 * Builds the four levels of the look-up tree, maps them to and from JSON and gives each record its
 * display name. A level with children passes its list to the same JSON helpers as its texts, so a
 * governorate nests as cityDataModels, areaDataModels, streetDataModels. Governorate spells out
 * its fields because they are private, while the other three share two templates.
 */
#include "sdk/core/Governorate.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/LookupNames.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

// Leaves `id` absent until someone sets it. Inside the brackets of each initialiser the name means
// the parameter, not the member it hides.
Governorate::Governorate(std::optional<std::string> code, std::optional<std::string> name,
                         std::optional<std::string> namePrimaryLang, std::optional<std::string> nameSecondaryLang,
                         std::optional<std::vector<std::shared_ptr<City>>> cities)
    : cities(std::move(cities)), code_(std::move(code)), name_(std::move(name)),
      namePrimaryLang_(std::move(namePrimaryLang)), nameSecondaryLang_(std::move(nameSecondaryLang)) {}

// `area` is a list despite its singular name; an absent list and an empty one are different
// values.
City::City(std::optional<std::string> code, std::optional<std::string> name, std::optional<std::string> namePrimaryLang,
           std::optional<std::string> nameSecondaryLang, std::optional<std::vector<std::shared_ptr<Area>>> area)
    : code(std::move(code)), name(std::move(name)), namePrimaryLang(std::move(namePrimaryLang)),
      nameSecondaryLang(std::move(nameSecondaryLang)), area(std::move(area)) {}

Area::Area(std::optional<std::string> code, std::optional<std::string> name, std::optional<std::string> namePrimaryLang,
           std::optional<std::string> nameSecondaryLang, std::optional<std::vector<std::shared_ptr<Street>>> street)
    : code(std::move(code)), name(std::move(name)), namePrimaryLang(std::move(namePrimaryLang)),
      nameSecondaryLang(std::move(nameSecondaryLang)), street(std::move(street)) {}

Street::Street(std::optional<std::string> code, std::optional<std::string> name,
               std::optional<std::string> namePrimaryLang, std::optional<std::string> nameSecondaryLang)
    : code(std::move(code)), name(std::move(name)), namePrimaryLang(std::move(namePrimaryLang)),
      nameSecondaryLang(std::move(nameSecondaryLang)) {}

// Passes only the two language names, so a record with just `name` set hands over two absent
// values.
std::string Governorate::nameToDisplay() const { return lookupNameToDisplay(namePrimaryLang_, nameSecondaryLang_); }
std::string City::nameToDisplay() const { return lookupNameToDisplay(namePrimaryLang, nameSecondaryLang); }
std::string Area::nameToDisplay() const { return lookupNameToDisplay(namePrimaryLang, nameSecondaryLang); }
std::string Street::nameToDisplay() const { return lookupNameToDisplay(namePrimaryLang, nameSecondaryLang); }

namespace {
// Reads public data members, which City, Area and Street have; in Governorate these names are
// accessor methods. Callers make `j` an object first, since doing so afterwards would discard the
// keys put here.
template <class Record>
void putNames(Json& j, const Record& r) {
    putOptional(j, "code", r.code);
    putOptional(j, "name", r.name);
    putOptional(j, "namePrimaryLang", r.namePrimaryLang);
    putOptional(j, "nameSecondaryLang", r.nameSecondaryLang);
}
// The keys must stay the same as in putNames, or a record written there would not get its texts
// back.
template <class Record>
void readNames(const Json& j, Record& r) {
    optional(j, "code", r.code);
    optional(j, "name", r.name);
    optional(j, "namePrimaryLang", r.namePrimaryLang);
    optional(j, "nameSecondaryLang", r.nameSecondaryLang);
}
} // namespace

void to_json(Json& j, const Governorate& value) {
    j = Json::object();
    putOptional(j, "code", value.code());
    putOptional(j, "name", value.name());
    putOptional(j, "namePrimaryLang", value.namePrimaryLang());
    putOptional(j, "nameSecondaryLang", value.nameSecondaryLang());
    // The key differs from the member's name, so renaming `cities` must leave the key alone; the
    // child lists of City and Area follow the same pattern.
    putOptional(j, "cityDataModels", value.cities);
    putOptional(j, "id", value.id);
}
// Being a friend of Governorate, it can fill the private texts, which have no setters.
void from_json(const Json& j, Governorate& value) {
    optional(j, "code", value.code_);
    optional(j, "name", value.name_);
    optional(j, "namePrimaryLang", value.namePrimaryLang_);
    optional(j, "nameSecondaryLang", value.nameSecondaryLang_);
    optional(j, "cityDataModels", value.cities);
    optional(j, "id", value.id);
}

void to_json(Json& j, const City& value) {
    j = Json::object();
    putNames(j, value);
    putOptional(j, "areaDataModels", value.area);
    putOptional(j, "id", value.id);
}
void from_json(const Json& j, City& value) {
    readNames(j, value);
    optional(j, "areaDataModels", value.area);
    optional(j, "id", value.id);
}

void to_json(Json& j, const Area& value) {
    j = Json::object();
    putNames(j, value);
    putOptional(j, "streetDataModels", value.street);
    putOptional(j, "id", value.id);
}
void from_json(const Json& j, Area& value) {
    readNames(j, value);
    optional(j, "streetDataModels", value.street);
    optional(j, "id", value.id);
}

// A street is the bottom of the tree, so there is no child list and the nesting ends here.
void to_json(Json& j, const Street& value) {
    j = Json::object();
    putNames(j, value);
    putOptional(j, "id", value.id);
}
void from_json(const Json& j, Street& value) {
    readNames(j, value);
    optional(j, "id", value.id);
}

} // namespace vorek
