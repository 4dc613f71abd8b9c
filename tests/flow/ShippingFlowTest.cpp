// The address, shipping and billing services against the loopback gateway simulator.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/cart/BillingInfo.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/shipping/AddressInfo.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorek;
using platform::Json;

namespace {

constexpr const char* kMerchant = "1tSa6uxz2nRbgY+b+cZGyA==";

class ShippingFlow : public testsupport::SimulatorTest {
protected:
    // Gives the run a customer, a merchant and a business entity; beId appears in the governorate
    // and region queries that the tests compare.
    void SetUp() override {
        SimulatorTest::SetUp();
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        customer->setToken("tok-mona-5d41402abc4b2a76");
        auto run = SDKInitializeModel::shared();
        run->customer = customer;
        run->merchant = std::make_shared<LaunchMerchantModel>(kMerchant, "REF-1", "secret");
        run->beId = "BE-1001";
    }

    // Pumps the main queue until `count` answers came, then a little longer to catch extra calls.
    void waitFor(const int& calls, int count = 1) {
        // The counter is taken by reference so that the loop sees the callbacks raise it. It must
        // be back at 0 before each new call, or the wait would end at once on the previous answer.
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return calls >= count; }, 20));
        platform::MainQueue::shared().drain();
    }

    // Matches part of the path, so "customers/addresses" also finds the delete request with the id
    // at its end. Tests that want the latest call take the last entry.
    std::vector<gatewaysim::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<gatewaysim::RecordedRequest> out;
        for (auto& r : sim().recordedRequests())
            if (r.path.find(path) != std::string::npos) out.push_back(r);
        return out;
    }
};

} // namespace

TEST_F(ShippingFlow, AddressBookListAddEditDelete) {
    auto service = AddressInfo::shared();
    int calls = 0;
    AddressInfo::Addresses before;
    service->getUserAddresses([&](auto list, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        // The size of this list is the baseline that the last step of the test compares with.
        before = *list;
    });
    waitFor(calls);
    ASSERT_EQ(calls, 1);

    // Save a new address from the records the pickers find in the loaded tree.
    calls = 0;
    // The pickers below search the loaded tree, so it has to arrive before any lookup.
    ShippingInfo::shared()->retriveShippingGovernorates([&](auto, auto) { ++calls; });
    waitFor(calls);
    auto shipping = ShippingInfo::shared();
    // Each lookup is given the records found above it, which keeps a name tied to its own branch
    // of the tree. Only the street, the end of the chain, is checked.
    auto gov = shipping->getGovernorate("Cairo");
    auto city = shipping->getCity("Nasr City", gov);
    auto area = shipping->getArea("Abbas El Akkad", gov, city);
    auto street = shipping->getStreet("El Tayaran", gov, city, area);
    ASSERT_TRUE(street);
    AddAddressParams::WithRecords args;
    args.governorate = gov;
    args.city = city;
    args.area = area;
    args.street = street;
    args.building = "5";
    args.userName = "Mona Adel";
    args.mobilePhoneNumber = "01012345678";
    args.isDefaultAddress = false;
    args.addressType = "WORK";
    args.addressTypeId = "2";
    args.latitude = 30.1;
    args.longitude = 31.2;
    // An id of -1 marks a new address: the request is a POST without an id in its body. An
    // existing id turns the same call into a PUT.
    args.addressId = -1;
    calls = 0;
    std::shared_ptr<AddressList> saved;
    service->addAddress(args, [&](auto address, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr) << error->message().value_or("");
        saved = address;
    });
    waitFor(calls);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(saved && saved->id);
    EXPECT_EQ(saved->latitude, 30.1);  // the picked position is kept
    // building() returns the number with a space on each side, although "5" was given.
    EXPECT_EQ(saved->building(), " 5 ");
    EXPECT_EQ(saved->governorate->code, "CAI");
    auto posted = requestsTo("customers/addresses");
    // Guards the calls to back() below.
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().method, "POST");
    EXPECT_FALSE(Json::parse(posted.back().body).contains("id"));

    // Change it: same URL, PUT, the id in the body.
    args.addressId = *saved->id;
    args.userName = "Karim";
    calls = 0;
    service->addAddress(args, [&](auto address, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        EXPECT_EQ(address->receiverName, "Karim");
    });
    waitFor(calls);
    auto put = requestsTo("customers/addresses").back();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.path, "/dodeduvo-api/api/customers/addresses");
    EXPECT_EQ(Json::parse(put.body)["id"], *saved->id);

    // Delete it: no value and no error; the list is back to what it was.
    calls = 0;
    // Success is an empty value together with a null error, so a caller has to go by the error and
    // not by the value.
    service->deleteAddress(*saved->id, [&](std::any value, auto error) {
        ++calls;
        EXPECT_FALSE(value.has_value());
        EXPECT_EQ(error, nullptr);
    });
    waitFor(calls);
    // Here the id travels in the path, not in the body as for a change.
    EXPECT_EQ(requestsTo("customers/addresses").back().path,
              "/dodeduvo-api/api/customers/addresses/" + std::to_string(*saved->id));
    calls = 0;
    service->getUserAddresses([&](auto list, auto) {
        ++calls;
        ASSERT_TRUE(list.has_value());
        // Equal sizes show that the edit did not create a second address and that the delete
        // removed the one added.
        EXPECT_EQ(list->size(), before.size());
    });
    waitFor(calls);
}

TEST_F(ShippingFlow, AddressWithoutStreetCompletesOnceWithoutARequest) {
    AddAddressParams::WithRecords args;
    // The three upper records are present but empty, and the street stays null; that alone has to
    // stop the call.
    args.governorate = std::make_shared<Governorate>();
    args.city = std::make_shared<City>();
    args.area = std::make_shared<Area>();
    int calls = 0;
    AddressInfo::shared()->addAddress(args, [&](auto address, auto error) {
        ++calls;
        EXPECT_EQ(address, nullptr);
        ASSERT_NE(error, nullptr);
        // 103 is the error for an address that lacks a required record.
        EXPECT_EQ(error->errorCode(), 103);
    });
    waitFor(calls);
    EXPECT_EQ(calls, 1);
    // Checked after the queue was pumped, so a request sent late would count as well.
    EXPECT_TRUE(sim().recordedRequests().empty());
}

TEST_F(ShippingFlow, GovernorateTreeLoadsOnceThenAnswersFromTheCache) {
    auto shipping = ShippingInfo::shared();
    int calls = 0;
    shipping->retriveShippingGovernorates([&](auto list, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->size(), 2u);
    });
    waitFor(calls);
    auto requests = requestsTo("lookups/govs");
    // Must be exactly one, as the next line indexes it and the later count of two builds on it.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path + "?" + requests[0].query, "/dodeduvo-api/api/lookups/govs?beId=BE-1001");

    // The flag is read without pumping the queue, so it is true only if the callback ran inside
    // the call. The first load, in contrast, needs the wait above.
    bool answeredAtOnce = false;
    shipping->retriveShippingGovernorates([&](auto list, auto) { answeredAtOnce = list && list->size() == 2; });
    EXPECT_TRUE(answeredAtOnce);
    // The city names come from the cached tree, and the count below confirms that neither call
    // went to the gateway.
    EXPECT_EQ(shipping->retriveCities("Cairo"), (ShippingInfo::Names{"Nasr City", "Heliopolis"}));
    EXPECT_EQ(requestsTo("lookups/govs").size(), 1u);

    // A new run asks again, with that run's business entity, which stays percent-encoded.
    RunGeneration::advance();
    // The space and the "&" must arrive as %20 and %26; a bare "&" would cut the value off after
    // "Delta Books ".
    SDKInitializeModel::shared()->beId = "Delta Books & Co";
    calls = 0;
    shipping->retriveShippingGovernorates([&](auto list, auto) {
        ++calls;
        ASSERT_TRUE(list);
        EXPECT_EQ(list->at(0)->code(), "ALX");
    });
    waitFor(calls);
    requests = requestsTo("lookups/govs");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].query, "beId=Delta%20Books%20%26%20Co");
}

TEST_F(ShippingFlow, RegionAreaAndDistrictUrls) {
    auto shipping = ShippingInfo::shared();
    // One counter serves all three requests, which are under way together, so the wait below asks
    // for three answers.
    int calls = 0;
    shipping->fetchShippingRegions([&](auto list, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->size(), 2u);
    });
    shipping->fetchAreas(7, [&](auto list, auto) {
        ++calls;
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->size(), 2u);
    });
    // An id without districts, here a negative one, gives an empty list and no error.
    shipping->fetchDistricts(-70, [&](auto list, auto error) {
        ++calls;
        EXPECT_EQ(error, nullptr);
        EXPECT_TRUE(list && list->empty());
    });
    waitFor(calls, 3);
    std::vector<std::string> targets;
    for (auto& r : sim().recordedRequests()) targets.push_back(r.path + (r.query.empty() ? "" : "?" + r.query));
    std::sort(targets.begin(), targets.end());  // the three requests may arrive in any order
    // The area and district paths begin with two slashes and the region path with one, exactly as
    // recorded. "/" sorts before "b", which puts the regions last.
    EXPECT_EQ(targets, (std::vector<std::string>{"//be-api/areas/7", "//be-api/districts/-70",
                                                 "/be-api/regions?businessEntityId=BE-1001"}));
    // Changed after the lists were loaded: the names are picked for the current language when they
    // are read, with no new request.
    VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    // A region without a name in this language keeps its place as nullopt, so positions in the
    // names still match the list of regions.
    EXPECT_EQ(shipping->getRegionNames(), (ShippingInfo::Names{"القاهرة الكبرى", std::nullopt}));
    EXPECT_EQ(shipping->getAreaNames(), (ShippingInfo::Names{"مدينة نصر", "المعادي"}));
}

TEST_F(ShippingFlow, CouriersForAnAddressAndForPickUp) {
    auto shipping = ShippingInfo::shared();
    auto run = SDKInitializeModel::shared();
    // The service type is set to suit each search: delivery for the address, pick-up for the
    // second one.
    run->merchant->setServiceType("DELIVERY");
    auto address = std::make_shared<AddressList>();
    // Of these details the request uses the code, which goes out as governorateCode.
    address->governorate = KeyDetails{2, "GIZ", "Giza", "الجيزة"};
    int calls = 0;
    shipping->findCouriersPerAddress(address, [&](auto couriers, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        ASSERT_EQ(couriers->size(), 1u);
        EXPECT_EQ(couriers->at(0)->code, "SWIFT");
        EXPECT_EQ(couriers->at(0)->firstDeliveryOption()->shippingFees, 45.0);
    });
    waitFor(calls);
    EXPECT_EQ(Json::parse(requestsTo("couriers").back().body)["governorateCode"], "GIZ");

    run->merchant->setServiceType("PICKUP");
    calls = 0;
    shipping->findCouriersForPickUp([&](auto couriers, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr);
        ASSERT_EQ(couriers->size(), 1u);
        EXPECT_EQ(couriers->at(0)->firstDeliveryOption()->code, "PICKUP");
    });
    waitFor(calls);
    // Both searches store their result in the same place, so whoever reads it gets the couriers of
    // the latest search.
    EXPECT_EQ(shipping->addressCourier()->at(0)->code, "STORE");  // the pick-up replaced the address search

    calls = 0;
    // These names come from the merchant's information, not from the two searches, so neither
    // STORE nor the pick-up option is among them.
    shipping->getCouriers([&](auto names) {
        ++calls;
        EXPECT_EQ(names, (ShippingInfo::Names{"Swift Express", "Nile Post"}));
    });
    waitFor(calls);
    calls = 0;
    shipping->getCouriers([&](auto) { ++calls; });
    // The queue is not pumped between the call and this check.
    EXPECT_EQ(calls, 1);  // from the cache, before returning
    EXPECT_EQ(requestsTo("merchant/info").size(), 1u);
}

TEST_F(ShippingFlow, UndecodableOrEmptyRepliesCompleteOnceWith102) {
    auto shipping = ShippingInfo::shared();
    // Two replies with status 200 that cannot be used: a fee given as text, and no body at all.
    // Both must end in the same error, not in an empty list.
    for (const char* body : {R"([{"deliveryDataModel":[{"shippingFees":"25"}]}])", ""}) {
        sim().script("dodeduvo-api/api/couriers/", gatewaysim::Reply{200, "application/json", body});
        int calls = 0;
        shipping->findCouriersForPickUp([&](auto couriers, auto error) {
            ++calls;
            EXPECT_FALSE(couriers.has_value());
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->errorCode(), 102);
        });
        waitFor(calls);
        EXPECT_EQ(calls, 1) << body;
    }
    // An object where a list of governorates is expected.
    sim().script("dodeduvo-api/api/lookups/govs", gatewaysim::Reply{200, "application/json", R"({"statusCode":200})"});
    int calls = 0;
    shipping->retriveShippingGovernorates([&](auto list, auto error) {
        ++calls;
        EXPECT_FALSE(list.has_value());
        EXPECT_EQ(error->errorCode(), 102);
    });
    waitFor(calls);
    // A failed load leaves nothing in the cache, so it cannot be taken for a loaded tree.
    EXPECT_FALSE(shipping->governorate().has_value());
}

TEST_F(ShippingFlow, BillUploadCompletesOnSuccessAndOnError) {
    auto option = std::make_shared<DeliveryDataModel>();
    option->shippingFees = 15.0;
    // The courier and its fee of 15.0 have to be selected before the upload, whose answer is
    // expected to total 115.0.
    ShippingInfo::shared()->setSelectedCourier(std::make_shared<Courier>("SWIFT", "Swift", std::vector{option}));
    int calls = 0;
    // The view model is a temporary that is gone before the answer arrives, so the completion must
    // not depend on it.
    BillUploadViewModel().billUploadRequest([&](std::any result, auto error) {
        ++calls;
        ASSERT_EQ(error, nullptr) << error->message().value_or("");
        // Throws if the value is not a Json, which also fails the test.
        auto reply = std::any_cast<Json>(result);
        EXPECT_EQ(reply["totalAmount"], 115.0);
    });
    waitFor(calls);
    auto body = Json::parse(requestsTo("merchant/info").back().body);
    // The key is spelled "messagCode" in the request, and the check has to follow that spelling.
    EXPECT_EQ(body["messagCode"], "BillUploadRq");
    EXPECT_EQ(body["billData"]["billItems"][0]["description"], "test bill description");

    // Without a merchant the request still goes out; the refusal comes from the gateway as 404,
    // with no value.
    SDKInitializeModel::shared()->merchant = nullptr;  // the gateway knows no merchant ""
    calls = 0;
    BillingInfo::shared()->billUploadRequest({}, [&](std::any result, auto error) {
        ++calls;
        EXPECT_FALSE(result.has_value());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->errorCode(), 404);
    });
    waitFor(calls);
    EXPECT_EQ(calls, 1);
}
