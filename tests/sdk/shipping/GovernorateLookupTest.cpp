// The governorate tree: strict decoding, display names, and the name queries and look-ups on
// the cached tree (first match in list order, canonical equality, primary names for the pickers).
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "tests/sdk/shipping/ShippingTestSupport.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;
using Tree = ShippingInfo::Governorates;
using Names = ShippingInfo::Names;

namespace {
// The records are uneven on purpose, and the tests below rely on it. CAI and CA2 share the primary
// name "Cairo", so list order decides between them. ALX and the street TAY have no primary name,
// CA2 and GIZ have no secondary one. CAF carries a null area list and GIZ has no city list key at
// all.
const char* kTree = R"([
  {"code":"CAI","namePrimaryLang":"Cairo","nameSecondaryLang":"القاهرة","id":1,"cityDataModels":[
     {"code":"NSR","namePrimaryLang":"Nasr City","nameSecondaryLang":"مدينة نصر","areaDataModels":[
        {"code":"ABK","namePrimaryLang":"Abbas","nameSecondaryLang":"عباس","streetDataModels":[
           {"code":"MKE","namePrimaryLang":"Makram","nameSecondaryLang":"مكرم"},
           {"code":"TAY","nameSecondaryLang":"الطيران"}]},
        {"code":"ZHR","namePrimaryLang":"Zahraa"}]},
     {"code":"CAF","namePrimaryLang":"Café","areaDataModels":null}]},
  {"code":"ALX","nameSecondaryLang":"الإسكندرية","cityDataModels":[{"code":"SMH","namePrimaryLang":"Smouha"}]},
  {"code":"CA2","namePrimaryLang":"Cairo","cityDataModels":[{"code":"OTHER","namePrimaryLang":"Other"}]},
  {"code":"GIZ","namePrimaryLang":"Giza"}])";

class GovernorateLookups : public ::testing::Test {
protected:
    // ShippingInfo is one shared object, so the tree is put back before each test; a test that
    // advances the run leaves the cache empty. If decoding fails, the ASSERT returns before
    // anything is cached.
    void SetUp() override {
        auto tree = platform::coding::decode<Tree>(std::string_view(kTree));
        ASSERT_TRUE(tree.hasValue()) << tree.error().message;
        ShippingInfo::shared()->setGovernorate(tree.value());
    }
    std::shared_ptr<ShippingInfo> shipping = ShippingInfo::shared();
    // Lets an expectation spell out its list inside the EXPECT_EQ macro; std::nullopt stands for a
    // record that has no primary name.
    Names names(std::initializer_list<std::optional<std::string>> list) { return Names(list); }
};
} // namespace

TEST(GovernorateTree, DecodesStrictlyAtEveryLevel) {
    // "cities", "areas" and "streets" are the C++ member names or close to them, not JSON keys, so
    // they are ignored even with a value of the wrong type such as 1. A street has no children, so
    // "streetDataModels":5 inside one is ignored as well. A null id decodes as absent.
    auto ok = platform::coding::decode<Tree>(std::string_view(
        R"([{"cities":[{}],"cityDataModels":[],"id":null},{"cityDataModels":[{"areas":[],"areaDataModels":[{"streets":1,
           "streetDataModels":[{"streetDataModels":5,"id":3}]}]}]}])"));
    ASSERT_TRUE(ok.hasValue()) << ok.error().message;
    EXPECT_TRUE(ok.value()[0]->cities->empty());
    EXPECT_FALSE(ok.value()[0]->id.has_value());
    EXPECT_EQ(ok.value()[1]->cities->at(0)->area->at(0)->street->at(0)->id, 3);
    // Each body has a single fault, placed at a different depth: a wrong scalar type, an object
    // where a list belongs, a null list element, a fractional id, a number as a street's name, and
    // an object in place of the outer array. One bad value deep in the tree fails the whole
    // decode.
    for (const char* bad : {R"([{"id":"12"}])", R"([{"code":12}])", R"([{"cityDataModels":{}}])",
                            R"([{"cityDataModels":[null]}])", R"([{"cityDataModels":[{"areaDataModels":[{"id":1.5}]}]}])",
                            R"([{"cityDataModels":[{"areaDataModels":[{"streetDataModels":[{"name":3}]}]}]}])",
                            R"({"statusCode":200})"})
        EXPECT_FALSE(platform::coding::decode<Tree>(std::string_view(bad)).hasValue()) << bad;
}

TEST(GovernorateTree, RoundTripsAndDisplaysByLanguage) {
    auto tree = platform::coding::decode<Tree>(std::string_view(kTree)).value();
    auto again = platform::coding::decode<Tree>(platform::coding::encode(tree).value()).value();
    // Comparing the encodings compares the content of every level, not the identity of the
    // records.
    EXPECT_EQ(platform::coding::encode(again).value(), platform::coding::encode(tree).value());
    // Absent fields are left out of the output, not written as null.
    EXPECT_EQ(platform::coding::encode(Street()).value().dump(), "{}");

    // The language code is compared with its case: "EN" selects the primary name, while "en"
    // selects the secondary one. ALX has no primary name, so under "EN" it shows an empty string.
    shiptest::setLanguage("EN");
    EXPECT_EQ(tree[1]->nameToDisplay(), "");  // no fall-back to the other name
    shiptest::setLanguage("en");
    EXPECT_EQ(tree[0]->nameToDisplay(), "القاهرة");
    shiptest::setLanguage(std::nullopt);
    // With no language set, the city shows its primary name.
    EXPECT_EQ(tree[0]->cities->at(0)->nameToDisplay(), "Nasr City");
}

TEST_F(GovernorateLookups, PickerNamesArePrimaryNamesInOrder) {
    // ALX keeps its place as an absent entry, so positions in the name list still match positions
    // in the tree.
    EXPECT_EQ(shipping->getGovernoratesNames(), names({"Cairo", std::nullopt, "Cairo", "Giza"}));
    EXPECT_EQ(shipping->retriveCities("Cairo"), names({"Nasr City", "Café"}));  // the first "Cairo"
    // ALX is the first governorate without a primary name, so an absent argument selects it and
    // yields its city Smouha.
    EXPECT_EQ(shipping->retriveCities(std::nullopt), names({"Smouha"}));       // absent matches absent
    EXPECT_EQ(shipping->retriveCities("القاهرة"), names({}));                 // secondary names match nothing
    EXPECT_EQ(shipping->retriveCities("cairo"), names({}));
    EXPECT_EQ(shipping->retriveCities("Giza"), names({}));
    EXPECT_EQ(shipping->retriveArea("Cairo", "Nasr City"), names({"Abbas", "Zahraa"}));
    EXPECT_EQ(shipping->retriveArea("Cairo", "Cafe\xCC\x81"), names({}));  // canonical match, no areas
    // The second street, TAY, has only a secondary name and therefore appears as an absent entry.
    EXPECT_EQ(shipping->retriveStreet("Cairo", "Nasr City", "Abbas"), names({"Makram", std::nullopt}));
    EXPECT_EQ(shipping->retriveStreet("Cairo", "Nasr City", "Zahraa"), names({}));
}

TEST_F(GovernorateLookups, LookUpsMatchEitherNameCanonically) {
    // Unlike the picker queries, this look-up accepts the secondary name too. An empty string
    // finds nothing, although ALX lacks a primary name: absent and empty are different values.
    EXPECT_EQ(shipping->getGovernorate("القاهرة")->code(), "CAI");
    EXPECT_EQ(shipping->getGovernorate("Cairo")->code(), "CAI");
    EXPECT_EQ(shipping->getGovernorate(""), nullptr);
    EXPECT_EQ(shipping->getGovernorate("الإسكندرية")->code(), "ALX");

    // A decomposed "é" is the same name as the precomposed one.
    auto cai = shipping->getGovernorate("Cairo");
    EXPECT_EQ(shipping->getCity("Cafe\xCC\x81", cai)->code, "CAF");
    // The parent argument must hold a governorate record; a string with the right name is not
    // resolved to one.
    EXPECT_EQ(shipping->getCity("Nasr City", std::string("Cairo")), nullptr);

    // A governorate object outside the cache finds its place there by its names.
    auto lookalike = shiptest::governorate("ZZZ", "Cairo", "something else");
    // The code "ZZZ" exists nowhere in the tree, so the match comes from "Cairo", which leads to
    // CAI and its city NSR.
    EXPECT_EQ(shipping->getCity("Nasr City", lookalike)->code, "NSR");
    EXPECT_EQ(shipping->getCity("Other", lookalike), nullptr);  // the first "Cairo" only

    // Each look-up passes on the records found by the ones before it, because a street is only
    // found through its governorate, city and area. With an empty std::any as the area, the chain
    // breaks and the result is null.
    auto city = shipping->getCity("مدينة نصر", cai);
    auto area = shipping->getArea("Abbas", cai, city);
    EXPECT_EQ(area->code, "ABK");
    EXPECT_EQ(shipping->getStreet("الطيران", cai, city, area)->code, "TAY");
    EXPECT_EQ(shipping->getStreet("Makram", cai, city, std::any()), nullptr);
    EXPECT_EQ(shipping->getArea("x", cai, shipping->getCity("Café", cai)), nullptr);  // absent area list
}

// The pickers of the form list the children of the records it holds, whatever name it shows.
TEST_F(GovernorateLookups, ChildrenOfTheChosenRecordsInEveryLanguage) {
    // Generic because cities, areas and streets are separate types. A record without a code
    // becomes "?", so it still counts in the comparison.
    auto codes = [](const auto& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r->code.value_or("?"));
        return out;
    };
    using Codes = std::vector<std::string>;
    auto cai = shipping->getGovernorate("القاهرة");
    EXPECT_EQ(codes(shipping->citiesOf(cai)), (Codes{"NSR", "CAF"}));
    // A governorate outside the cache finds its place by either name: the first that matches.
    EXPECT_EQ(codes(shipping->citiesOf(shiptest::governorate("X", "nothing", "القاهرة"))), (Codes{"NSR", "CAF"}));
    EXPECT_EQ(codes(shipping->citiesOf(shipping->getGovernorate("الإسكندرية"))), (Codes{"SMH"}));
    // The chosen record itself, though another governorate also lacks a secondary name.
    auto giza = shipping->getGovernorate("Giza");
    EXPECT_TRUE(shipping->citiesOf(giza).empty());  // no city list
    // CA2 stands before GIZ and also lacks a secondary name. Treating two absent names as a match
    // would stop at CA2 and return its city "Other".
    EXPECT_EQ(shipping->getCity("Other", giza), nullptr);
    EXPECT_TRUE(shipping->citiesOf(std::string("Cairo")).empty());              // a name, not a record
    EXPECT_TRUE(shipping->citiesOf(std::any()).empty());

    auto nasr = shipping->getCity("مدينة نصر", cai);
    EXPECT_EQ(codes(shipping->areasOf(cai, nasr)), (Codes{"ABK", "ZHR"}));
    EXPECT_TRUE(shipping->areasOf(cai, shipping->getCity("Café", cai)).empty());
    // The city record alone is not enough: without its governorate no areas are listed.
    EXPECT_TRUE(shipping->areasOf(std::any(), nasr).empty());

    auto abbas = shipping->getArea("عباس", cai, nasr);
    EXPECT_EQ(codes(shipping->streetsOf(cai, nasr, abbas)), (Codes{"MKE", "TAY"}));
    EXPECT_TRUE(shipping->streetsOf(cai, nasr, shipping->getArea("Zahraa", cai, nasr)).empty());
    EXPECT_TRUE(shipping->streetsOf(cai, std::any(), abbas).empty());

    // The local pointer still holds the CAI record, yet its cities are gone: the children are read
    // through the cache, which the new run has emptied.
    RunGeneration::advance();
    EXPECT_TRUE(shipping->citiesOf(cai).empty());
}

TEST_F(GovernorateLookups, ANewRunEmptiesTheCache) {
    // Shows that the cache was filled, so the empty results below come from the new run.
    EXPECT_FALSE(shipping->getGovernoratesNames().empty());
    RunGeneration::advance();
    EXPECT_FALSE(shipping->governorate().has_value());
    // With no tree cached, name queries give an empty list and look-ups give null.
    EXPECT_TRUE(shipping->getGovernoratesNames().empty());
    EXPECT_EQ(shipping->getGovernorate("Cairo"), nullptr);
}
