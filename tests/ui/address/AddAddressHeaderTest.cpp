// The address chooser's add-address header: underlined title, colours, the button's callback.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/HeaderAddAddressView.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

using addressrows::AddressRowsTest;
using vorek::HeaderAddAddressView;

TEST_F(AddressRowsTest, AddAddressHeaderShowsItsTitleAndReportsTaps) {
    struct Case {
        const char* name;
        std::optional<vorek::SectionModel> model;
        std::string title;
    };
    // The last two cases reach an empty title by different ways, a section without a model and a
    // model that has only a subtitle. Both must give an empty text that is still underlined, not a
    // missing one.
    const std::vector<Case> cases = {
        {"the section's title", vorek::SectionModel("Add a new address", std::nullopt, std::nullopt, nullptr), "Add a new address"},
        {"no section model", std::nullopt, ""},
        {"no title", vorek::SectionModel(std::nullopt, "sub", std::nullopt, nullptr), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = std::dynamic_pointer_cast<HeaderAddAddressView>(
            HeaderAddAddressView::createView(vorek::makeSection({.isEnable = true, .sectionHeight = 60, .sectionModel = c.model,
                                                                 .sectionType = vorek::SectionType::addAddress})));
        ASSERT_TRUE(header);
        // The header's label and base view are weak pointers, so they are locked for each use; the
        // header held here keeps its views alive.
        auto text = header->labelHeader.lock()->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), c.title);
        EXPECT_TRUE(text->hasUnderline());
        EXPECT_EQ(header->baseView.lock()->backgroundColor(), platform::Color::white());
        EXPECT_EQ(header->labelHeader.lock()->textColor, platform::Color::black());  // no host style: the label's own
    }

    // With the host's style the title takes its primary colour; taps reach the owner's callback.
    vorek::Style style;
    style.primaryColorHex = "ff0000";
    // Set before the sections are shown, because the header made for them takes its title colour
    // from this shared style.
    vorek::SDKInitializeModel::shared()->style = style;
    int taps = 0;
    // The callback is given to the builder, not to a header, since the header does not exist until
    // the sections are shown.
    screen->builder->didSelectHeader = [&taps] { ++taps; };
    showSections({vorek::makeSection({.isEnable = true, .sectionHeight = 60,
                                      .sectionModel = vorek::SectionModel("Add a new address", std::nullopt, std::nullopt, nullptr),
                                      .sectionType = vorek::SectionType::addAddress})});
    EXPECT_NE(tableRendering().find("Add a new address"), std::string::npos) << tableRendering();
    // The header that the table shows is fetched from the builder, so the checks below concern the
    // same object that receives the taps.
    auto header = std::dynamic_pointer_cast<HeaderAddAddressView>(screen->builder->lastHeader);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->labelHeader.lock()->textColor, platform::Color::rgb(255, 0, 0));
    EXPECT_TRUE(platform::inspect::tap("add-address"));
    // A second tap must count again: the button reports every tap, not just the first.
    EXPECT_TRUE(platform::inspect::tap("add-address"));
    EXPECT_EQ(taps, 2);
    // With its callback cleared, the header's action must do nothing, so the count stays at 2. The
    // action is called directly and also accepts a null sender.
    header->didSelectHeader = nullptr;
    header->addAddressButtonAction(nullptr);
    EXPECT_EQ(taps, 2);
}
