// Bundle files read once and kept until a run reset; a kept storyboard still honours the scene
// overrides of a run.
#include "platform/foundation/FileCache.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Storyboard.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::FileCache;

namespace {

class CachedHome : public platform::ViewController {};
PLATFORM_REGISTER_CLASS(CachedHome)

class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("file-cache-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        platform::RunReset::resetAll();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    /// Reads the file as the value kept for it, counting the reads.
    std::shared_ptr<std::string> read(const std::string& file) {
        return FileCache::get<std::string>(file, [&] {
            ++reads;
            auto bytes = platform::readFileBytes(file);
            return bytes ? std::make_shared<std::string>(*bytes) : nullptr;
        });
    }
    fs::path dir_;
    int reads = 0;
};

} // namespace

TEST_F(FileCacheTest, KeepsWhatWasMadeAndWhatWasMissingUntilARunReset) {
    auto file = path("a.json");
    auto later = path("later.json");
    ASSERT_TRUE(platform::writeFileBytes(file, "one"));
    auto first = read(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(read(file), first);
    EXPECT_FALSE(read(later));  // no file: nothing made
    EXPECT_FALSE(read(dir_.string()));  // a folder is no file
    EXPECT_EQ(reads, 1);

    // Files put in place afterwards are seen after a run reset, not before.
    ASSERT_TRUE(platform::writeFileBytes(file, "two"));
    ASSERT_TRUE(platform::writeFileBytes(later, "new"));
    EXPECT_EQ(*read(file), "one");
    EXPECT_FALSE(read(later));
    platform::RunReset::resetAll();
    EXPECT_EQ(*read(file), "two");
    EXPECT_EQ(*read(later), "new");
    EXPECT_EQ(reads, 3);
}

TEST_F(FileCacheTest, CachedStoryboardIsSharedAndStillFollowsOverrides) {
    ASSERT_TRUE(platform::writeFileBytes(path("Main.storyboard"), R"({"scenes": {"Home": "CachedHome"}})"));
    auto board = platform::Storyboard::load("Main", dir_.string());
    ASSERT_TRUE(board);
    EXPECT_EQ(platform::Storyboard::load("Main", dir_.string()), board);
    EXPECT_EQ(board->sceneClass("Home"), "CachedHome");
    platform::Storyboard::overrideScene("Main", "Home", std::nullopt);
    EXPECT_FALSE(platform::Storyboard::load("Main", dir_.string())->instantiateViewController("Home"));
    platform::RunReset::resetAll();
    EXPECT_TRUE(platform::Storyboard::load("Main", dir_.string())->instantiateViewController("Home"));
    // A broken file yields no storyboard, also when asked again.
    ASSERT_TRUE(platform::writeFileBytes(path("Broken.storyboard"), "{ not json"));
    EXPECT_FALSE(platform::Storyboard::load("Broken", dir_.string()));
    EXPECT_FALSE(platform::Storyboard::load("Broken", dir_.string()));
}
