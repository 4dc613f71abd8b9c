// The address form's checks (first failure only, by customer kind and screen mode) and its three
// save routes: local for an anonymous customer (to the host) or a checkout's shipping address
// (to the caller only), and the gateway otherwise.
#include "platform/foundation/MainQueue.hpp"
#include "platform/rx/DisposeBag.hpp"
#include "sdk/address/AddAddressViewModel.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/core/Localized.hpp"

#include <gtest/gtest.h>

using vorek::AddAddressMode;
using vorek::AddAddressViewModel;
using vorek::AddressFormInput;
using vorek::ControllerType;

namespace {

// Works for any record type with a code and two name fields; City and Area are made with it. The
// same name goes into both languages, so a result does not depend on the language in use.
template <class Record>
std::shared_ptr<Record> record(const std::string& code, const std::string& name) {
    auto r = std::make_shared<Record>();
    r->code = code;
    r->namePrimaryLang = name;
    r->nameSecondaryLang = name;
    return r;
}

// A form that passes the checks, from which each test spoils what it needs. The street is left
// unset, which passes as long as it is not marked as required.
AddressFormInput filledForm() {
    AddressFormInput input;
    input.governorate = "Cairo";
    input.city = "Nasr City";
    input.area = "Zahraa";
    input.building = "12";
    input.name = "Mona";
    input.phone = "01000000000";
    input.addressType = "HOME";
    auto gov = std::make_shared<vorek::Governorate>(std::string("CAI"), std::nullopt, std::string("Cairo"),
                                                    std::string("Cairo"), std::nullopt);
    input.governorateCode = gov;
    // The chosen records are kept beside the typed texts, and the two are separate: the checks
    // look at the texts, while building a local address needs the records.
    input.cityCode = record<vorek::City>("NSR", "Nasr City");
    input.areaCode = record<vorek::Area>("ZHR", "Zahraa");
    return input;
}

} // namespace

TEST(AddAddressViewModelTest, ReportsOnlyTheFirstFailingCheck) {
    struct Case {
        const char* what;
        std::function<void(AddressFormInput&)> change;
        ControllerType type;
        std::optional<AddAddressMode> mode;
        // The key of the expected message, or none when the form must pass.
        std::optional<std::string> key;
    };
    const auto reg = AddAddressMode::registerCustomer;
    const auto anon = AddAddressMode::anonymousCustomer;
    // Cases that empty two fields fix the order of the checks: governorate comes before building,
    // building before name, and name before phone. Name and phone are required for a registered
    // customer but not for an anonymous one or without a mode. The address type is required on add
    // and edit but not for a checkout's shipping address. The phone is checked only for being
    // empty, so "abc" passes.
    const Case cases[] = {
        {"filled", [](auto&) {}, ControllerType::addAddress, reg, std::nullopt},
        {"governorate and building empty", [](auto& f) { f.governorate = f.building = ""; }, ControllerType::addAddress, reg, "emptyGovernorate"},
        {"city", [](auto& f) { f.city = ""; }, ControllerType::addAddress, reg, "emptyCity"},
        {"area", [](auto& f) { f.area = ""; }, ControllerType::addAddress, reg, "emptyArea"},
        {"street not required", [](auto& f) { f.street = ""; }, ControllerType::addAddress, reg, std::nullopt},
        {"street required", [](auto& f) { f.isStreetRequired = true; }, ControllerType::addAddress, reg, "emptyStreet"},
        {"building", [](auto& f) { f.building = ""; f.name = ""; }, ControllerType::addAddress, reg, "emptyBuilding"},
        {"name before phone", [](auto& f) { f.name = f.phone = ""; }, ControllerType::editAddress, reg, "emptyFullName"},
        {"phone", [](auto& f) { f.phone = ""; }, ControllerType::addAddress, reg, "emptyMobileNumber"},
        {"anonymous needs no receiver", [](auto& f) { f.name = f.phone = ""; }, ControllerType::addAddress, anon, std::nullopt},
        {"no mode needs no receiver", [](auto& f) { f.name = f.phone = ""; }, ControllerType::addAddress, std::nullopt, std::nullopt},
        {"address type on add", [](auto& f) { f.addressType = ""; }, ControllerType::addAddress, reg, "emptyAddressType"},
        {"address type on edit", [](auto& f) { f.addressType = ""; }, ControllerType::editAddress, reg, "emptyAddressType"},
        {"no address type at checkout", [](auto& f) { f.addressType = ""; }, ControllerType::shippingAddressAnonymous, reg, std::nullopt},
        {"letters pass as a phone", [](auto& f) { f.phone = "abc"; }, ControllerType::addAddress, reg, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh form, so one case's change cannot leak into the next.
        auto input = filledForm();
        c.change(input);
        EXPECT_EQ(AddAddressViewModel::firstFailure(input, c.type, c.mode), c.key) << c.what;
    }
}

TEST(AddAddressViewModelTest, AFailedCheckIsOneErrorWithCode103AndNoSave) {
    auto model = std::make_shared<AddAddressViewModel>();
    std::vector<std::shared_ptr<vorek::VorekError>> errors;
    // Declared after the list that the subscription writes to, so it is destroyed first and ends
    // the subscription while the list still exists.
    platform::DisposeBag bag;
    model->error.subscribe([&](const auto& e) { errors.push_back(e); }) | bag;
    bool completed = false;
    auto input = filledForm();
    input.governorate = "";
    model->validateAddAddressFields(input, ControllerType::addAddress, AddAddressMode::registerCustomer,
                                    [&](auto) { completed = true; });
    // Lets everything queued run before counting, so that a second error or a late completion
    // would be noticed.
    platform::MainQueue::shared().drain();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->errorCode(), 103);
    EXPECT_EQ(errors[0]->message(), vorek::Localized::getString("emptyGovernorate"));
    EXPECT_FALSE(completed);
    // A failed check must not leave the form in its loading state.
    EXPECT_FALSE(model->isLoading.value());
}

TEST(AddAddressViewModelTest, LocalAddressesGoToTheHostOnlyForAnAnonymousCustomer) {
    auto model = std::make_shared<AddAddressViewModel>();
    std::vector<std::shared_ptr<vorek::AddressList>> published;
    platform::DisposeBag bag;
    model->success.subscribe([&](const auto& a) { published.push_back(a); }) | bag;

    std::vector<std::shared_ptr<vorek::AddressList>> completed;
    auto input = filledForm();
    input.isDefaultAddress = true;
    input.latitude = 30.1;
    // No queue is drained before the results are read: the local route finishes within the call
    // itself.
    model->validateAddAddressFields(input, ControllerType::addAddress, AddAddressMode::anonymousCustomer,
                                    [&](auto a) { completed.push_back(a); });
    ASSERT_EQ(published.size(), 1u);
    ASSERT_EQ(completed.size(), 1u);
    // The host and the caller receive the same object, not two equal ones.
    EXPECT_EQ(published[0], completed[0]);
    // A local address carries the fixed id -100 on both local routes.
    EXPECT_EQ(completed[0]->id, -100);
    // The form asked for a default address, yet a local one is never marked so, in either of the
    // two flags.
    EXPECT_EQ(completed[0]->isDefault, false);
    EXPECT_EQ(completed[0]->isDefaultAddress, false);
    EXPECT_EQ(completed[0]->type, "HOME");
    EXPECT_EQ(completed[0]->receiverName, "Mona");
    EXPECT_EQ(completed[0]->latitude, 30.1);
    // The building text is wrapped in one space on each side: "12" becomes " 12 ".
    EXPECT_EQ(completed[0]->building(), " 12 ");

    // A checkout's shipping address goes to the caller only.
    model->validateAddAddressFields(input, ControllerType::shippingAddressAnonymous, AddAddressMode::registerCustomer,
                                    [&](auto a) { completed.push_back(a); });
    // The mode was registerCustomer here, so the controller type alone chose the local route. The
    // host's count stays at 1 while the caller's grows to 2.
    EXPECT_EQ(published.size(), 1u);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[1]->id, -100);

    // Without the chosen records nothing is built: the caller gets nothing, the host nothing.
    input.cityCode = std::any();
    // The city's text is still filled in, so the checks pass and the failure comes only when the
    // address is built from the records.
    model->validateAddAddressFields(input, ControllerType::addAddress, AddAddressMode::anonymousCustomer,
                                    [&](auto a) { completed.push_back(a); });
    EXPECT_EQ(published.size(), 1u);
    // The completion is still called, with a null address, so a caller must test what it receives.
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_FALSE(completed[2]);
}
