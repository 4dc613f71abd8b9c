// The saved-address list against the simulator, opened by the mode launcher: default addresses
// first, the first list to the host, removal after the pop-up's confirmation (the rest to the
// host, no new request), and adding and editing through the form with the saved address to the
// host and the list fetched again.
#include "tests/support/ScreenFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/AddressListViewController.hpp"
#include "sdk/address/cells/AddressDetailCellViewModel.hpp"
#include "sdk/core/Constants.hpp"

using namespace vorek;
using testsupport::ScreenFixture;

namespace {

const std::string kAddressesPath = "/dodeduvo-api/api/customers/addresses";

// Four addresses: A (not default), B (default), C (flag absent), D (default).
std::string fourAddresses() {
    return R"([{"id": 1, "receiverName": "A", "isDefault": false},
               {"id": 2, "receiverName": "B", "isDefault": true},
               {"id": 3, "receiverName": "C"},
               {"id": 4, "receiverName": "D", "isDefault": true, "default": true}])";
}

std::vector<std::string> names(const AddressViewModel::Addresses& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a ? a->receiverName.value_or("?") : "null");
    return out;
}

} // namespace

class AddressListScreenTest : public ScreenFixture {
protected:
    std::shared_ptr<AddressListViewController> open() {
        FrameworkHelper::shared()->showController(SDKMode::addressManager, launchParameters(launchModel()));
        settleWithReplies();
        return std::dynamic_pointer_cast<AddressListViewController>(topController());
    }
    std::vector<std::vector<std::string>> hostLists() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& value : callbacks.successes)
            if (auto list = std::any_cast<AddressViewModel::Addresses>(&value)) out.push_back(names(*list));
        return out;
    }
    std::vector<std::string> rowNames(const std::shared_ptr<AddressListViewController>& screen) const {
        std::vector<std::string> out;
        for (const auto& row : screen->viewModel()->rowViewModels.value()) {
            auto detail = std::dynamic_pointer_cast<AddressDetailCellViewModel>(row);
            out.push_back(detail ? detail->address->receiverName.value_or("?") + "#" + std::to_string(detail->index) : "other");
        }
        return out;
    }
    std::size_t requests(const std::string& method, const std::string& path = kAddressesPath) {
        std::size_t n = 0;
        for (const auto& r : sim().recordedRequests()) n += r.method == method && r.path.rfind(path, 0) == 0;
        return n;
    }
};

TEST_F(AddressListScreenTest, ListsDefaultsFirstAndRemovesAfterConfirmation) {
    sim().script(kAddressesPath, {.body = fourAddresses()});
    sim().script(kAddressesPath + "/2", {.body = R"({"statusCode": 200, "statusDescription": "Address deleted"})"});
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(rowNames(screen), (std::vector<std::string>{"B#0", "D#1", "A#2", "C#3"}));
    EXPECT_EQ(names(screen->viewModel()->addresses.value()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(hostLists(), (std::vector<std::vector<std::string>>{{"A", "B", "C", "D"}}));

    // Closing the pop-up sends nothing.
    auto first = std::dynamic_pointer_cast<AddressDetailCellViewModel>(screen->viewModel()->rowViewModels.value()[0]);
    first->deleteAddressTapped(first, 0);
    settleWithReplies();
    act({"tap popup-close"});
    EXPECT_EQ(requests("DELETE"), 0u);

    // Swiping row 0 and confirming removes B, locally.
    auto table = platform::inspect::topTable();
    ASSERT_TRUE(table);
    table->dataSource()->commitEditing(*table, platform::CellEditingStyle::deleteStyle, {0, 0});
    settleWithReplies();
    act({"tap popup-action"});
    settleWithReplies();
    EXPECT_EQ(requests("DELETE"), 1u);
    EXPECT_EQ(sim().recordedRequests().back().path, kAddressesPath + "/2");
    EXPECT_EQ(requests("GET"), 1u);
    EXPECT_EQ(names(screen->viewModel()->addresses.value()), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(rowNames(screen), (std::vector<std::string>{"D#0", "A#1", "C#2"}));
    EXPECT_EQ(hostLists().back(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(AddressListScreenTest, AFailedListGoesToTheHostAndTheToast) {
    sim().script(kAddressesPath, {.status = 500, .body = R"({"statusCode": 500, "statusDescription": "Address book down"})"});
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(waitForText("Address book down"));
    ASSERT_EQ(callbacks.errors.size(), 1u);
    EXPECT_TRUE(hostLists().empty());
    EXPECT_TRUE(screen->viewModel()->rowViewModels.value().empty());
    EXPECT_FALSE(screen->viewModel()->isLoading.value());
}

// A form opened from the list goes with the list once the host closes the library's screens, so
// a customer who opens the form again and again does not grow the host's memory.
TEST_F(AddressListScreenTest, ClosingTheScreensReleasesTheFormItOpened) {
    sim().script(kAddressesPath, {.body = fourAddresses()});
    std::weak_ptr<AddressListViewController> list = open();
    ASSERT_FALSE(list.expired());
    act({"tap address-list-add"});
    std::weak_ptr<AddAddressViewController> form = std::dynamic_pointer_cast<AddAddressViewController>(topController());
    ASSERT_FALSE(form.expired());

    host->dismiss(false);
    settleWithReplies();
    EXPECT_TRUE(form.expired());
    EXPECT_TRUE(list.expired());
}
