// The map row: its map is centred on the row's coordinates (0, 0 where absent) at the map zoom,
// at once and then animated, with the device's location shown, the buttons hidden and the
// library's style; the refine button runs the row's callback.
#include "AddressRowsFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "sdk/address/cells/MapTableViewCell.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using addressrows::AddressRowsTest;
using vorek::MapCellViewModel;
using vorek::MapTableViewCell;

TEST_F(AddressRowsTest, MapRowCentresTheMapOnTheRow) {
    struct Case {
        const char* name;
        std::optional<double> latitude, longitude;
        double expectedLatitude, expectedLongitude;
    };
    const std::vector<Case> cases = {
        {"the edited address's place", 30.0, 31.0, 30.0, 31.0},
        {"the add layout's zeros", 0.0, 0.0, 0.0, 0.0},
        {"absent coordinates", std::nullopt, std::nullopt, 0.0, 0.0},
        {"only a latitude", 29.5, std::nullopt, 29.5, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({std::make_shared<MapCellViewModel>("Map", c.latitude, c.longitude)});
        auto cell = this->cell<MapTableViewCell>();
        ASSERT_TRUE(cell);
        auto map = cell->mapView.lock();
        EXPECT_EQ(map->camera(), platform::CameraPosition::camera(c.expectedLatitude, c.expectedLongitude, 14.0f));
        EXPECT_GE(map->animatedMoves(), 1);
        EXPECT_TRUE(map->myLocationEnabled);
        EXPECT_FALSE(map->settings.myLocationButton);
        EXPECT_FALSE(map->settings.compassButton);
        ASSERT_TRUE(map->mapStyle);
        EXPECT_EQ(map->mapStyle->ruleCount(), 3u);
    }
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: \"Refine location\"\n");

    // Set-up alone does not move the map; a row of another kind changes nothing.
    auto cell = this->cell<MapTableViewCell>();
    auto map = cell->mapView.lock();
    const int moves = map->animatedMoves();
    cell->setup(std::make_shared<MapCellViewModel>("Map", 10.0, 10.0));
    EXPECT_EQ(map->camera().target.latitude, 29.5);
    auto kept = cell->viewModel;
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->viewModel, kept);
    cell->setupMapView();
    EXPECT_EQ(map->camera(), platform::CameraPosition::camera(10.0, 10.0, 14.0f));
    EXPECT_EQ(map->animatedMoves(), moves + 1);
    EXPECT_EQ(cell->refineLocationButton.lock()->titleColor(), vorek::themeColor());
}

TEST_F(AddressRowsTest, MapRowRefineButtonRunsTheCallback) {
    int refined = 0;
    auto row = std::make_shared<MapCellViewModel>("Map", 30.0, 31.0);
    row->refineLocationAction = [&refined] { ++refined; };
    show({row});
    EXPECT_TRUE(platform::inspect::tap("refine-location"));
    EXPECT_EQ(refined, 1);
    EXPECT_EQ(row->latitude, 30.0);  // the cell writes no coordinate back

    // Without a callback, or without a row, nothing happens; a map without a row sits at 0, 0.
    row->refineLocationAction = nullptr;
    EXPECT_TRUE(platform::inspect::tap("refine-location"));
    auto loose = fromNib<MapTableViewCell>();
    loose->refineLocationButtonAction(nullptr);
    loose->setupMapView();
    EXPECT_EQ(loose->mapView.lock()->camera(), platform::CameraPosition::camera(0.0, 0.0, 14.0f));
    EXPECT_EQ(refined, 1);
}

TEST_F(AddressRowsTest, MapRowStyleFollowsTheStyleFile) {
    namespace fs = std::filesystem;
    auto cell = fromNib<MapTableViewCell>();
    ASSERT_TRUE(cell);
    auto map = cell->mapView.lock();
    cell->setupMapView();
    ASSERT_TRUE(map->mapStyle);
    auto shipped = map->mapStyle;

    // A library bundle without the style file leaves the map's style as it was.
    const fs::path root = fs::temp_directory_path() / ("vorek-map-style-" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy_file(fs::path(vorek::frameworkBundle()->bundlePath()) / "Info.plist", root / "Info.plist",
                  fs::copy_options::overwrite_existing);
    platform::Bundle::registerBundle(platform::Bundle::atPath(root.string()));
    cell->setupMapView();
    EXPECT_EQ(map->mapStyle, shipped);

    // A style file that cannot be read gives the default look.
    std::ofstream(root / "coordinates.json") << "{ not a style";
    platform::Bundle::registerBundle(platform::Bundle::atPath(root.string()));
    cell->setupMapView();
    EXPECT_FALSE(map->mapStyle);
    EXPECT_EQ(map->camera(), platform::CameraPosition::camera(0.0, 0.0, 14.0f));
    fs::remove_all(root);
}
