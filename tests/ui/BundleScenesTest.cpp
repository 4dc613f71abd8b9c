// Every storyboard scene and every nib of the library's bundle names a class the registry builds,
// of the kind its file needs: a scene a view controller, a nib a view.
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/View.hpp"
#include "platform/uikit/ViewController.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The counts let a test prove that the walk really found something, since a check of an empty
// folder would also report no problems.
struct BundleCheck {
    int scenes = 0;
    // Entries that name no class are counted too, because the counter goes up before the entry is
    // examined.
    int nibObjects = 0;
    /// One line per fault: "<file>: <what is wrong>".
    std::vector<std::string> problems;
};

// Returns the end of a sentence, which the caller completes with the file and, for a scene, its
// identifier. An empty string means the class is fine. The text in kind is only for the message;
// the template argument decides the test.
template <class Kind>
std::string classProblem(const std::string& className, const char* kind) {
    // An object is really built, because its kind can only be tested on an instance. Constructors
    // of the named classes therefore run during the check.
    auto object = platform::ClassRegistry::shared().make(className);
    if (!object) return "names the unknown class \"" + className + "\"";
    // The cast accepts subclasses, so a table view cell passes as a view.
    if (!std::dynamic_pointer_cast<Kind>(object))
        return "names the class \"" + className + "\", which is no " + kind;
    return {};
}

/// Checks every "*.storyboard" and "*.nib" below `root` (localisation folders included).
BundleCheck checkBundle(const fs::path& root) {
    BundleCheck check;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".storyboard" || ext == ".nib")) files.push_back(entry.path());
    }
    // Directory iteration has no defined order, so the files are sorted to keep the problem lines
    // the same on each run and comparable as one text.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        const auto name = fs::relative(file, root).string();
        auto bytes = platform::readFileBytes(file.string());
        // With exceptions turned off, a parse failure gives a discarded value. A file that can't
        // be read is treated as empty text, which also fails to parse, so both end in the same
        // fault line.
        auto json = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
        auto fault = [&](const std::string& what) { check.problems.push_back(name + ": " + what); };
        if (file.extension() == ".storyboard") {
            // The order matters: the key is looked up only once the value is known to be an
            // object, and its type is tested only once the key exists.
            if (json.is_discarded() || !json.is_object() || !json.contains("scenes") || !json["scenes"].is_object()) {
                fault("is no storyboard (an object with \"scenes\")");
                continue;
            }
            for (auto& [identifier, cls] : json["scenes"].items()) {
                ++check.scenes;
                if (!cls.is_string()) {
                    fault("scene \"" + identifier + "\" names no class");
                    continue;
                }
                auto problem = classProblem<platform::ViewController>(cls.get<std::string>(), "view controller");
                if (!problem.empty()) fault("scene \"" + identifier + "\" " + problem);
            }
        } else {
            // A nib with an empty list is refused here, so the first object can be read below
            // without a further test.
            if (json.is_discarded() || !json.is_object() || !json.contains("objects") || !json["objects"].is_array() ||
                json["objects"].empty()) {
                fault("is no nib (an object with a list of \"objects\")");
                continue;
            }
            // A nib is named after the class of its first object (cells and headers load that way).
            if (json["objects"][0] != file.stem().string())
                fault("its first object is not of the class \"" + file.stem().string() + "\"");
            // A wrong first object does not stop the check: the loop still examines every object,
            // so one nib can give several lines.
            for (auto& cls : json["objects"]) {
                ++check.nibObjects;
                if (!cls.is_string()) {
                    fault("an object names no class");
                    continue;
                }
                auto problem = classProblem<platform::View>(cls.get<std::string>(), "view");
                if (!problem.empty()) fault(problem);
            }
        }
    }
    return check;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& line : lines) out += line + "\n";
    return out;
}

} // namespace

TEST(BundleScenes, EverySceneAndNibOfTheLibrarysBundleNamesARegisteredClassOfItsKind) {
    auto bundle = vorek::frameworkBundle();
    ASSERT_TRUE(bundle);
    // The real bundle is walked, so a class that is renamed or not registered shows up here with
    // the file that names it.
    auto check = checkBundle(bundle->bundlePath());
    EXPECT_TRUE(check.problems.empty()) << joined(check.problems);
    // The storyboards the entry operations and pop-ups open are there.
    EXPECT_GE(check.scenes, 5);
}

// Checks the checker: a small bundle with known faults must give exactly the expected lines, and
// its correct files none.
TEST(BundleScenes, AnUnknownOrWrongKindOfClassIsNamedWithItsFile) {
    // The process id in the name keeps test runs at the same time from sharing a folder.
    const fs::path root = fs::temp_directory_path() / ("vorek-bundle-check-" + std::to_string(::getpid()));
    // Files left by an earlier run with the same process id would add lines and counts, so the
    // folder is emptied first.
    fs::remove_all(root);
    fs::create_directories(root / "en.lproj");
    auto write = [&](const std::string& rel, const std::string& text) {
        ASSERT_TRUE(platform::writeFileBytes((root / rel).string(), text));
    };
    // Classes of this test only: a cell and a plain view.
    platform::ClassRegistry::shared().overrideClass<platform::TableViewCell>("FixtureCell");
    platform::ClassRegistry::shared().overrideClass<platform::View>("FixtureHeader");
    write("Good.storyboard", R"({"scenes": {"Input": "CustomerInputViewController"}})");
    write("Broken.storyboard", R"({"scenes": {"Ghost": "GhostViewController", "Input": "CustomerInputViewController"}})");
    write("en.lproj/Local.storyboard", R"({"scenes": {"Cell": "FixtureCell"}})");
    write("Plain.storyboard", "not json");
    write("FixtureCell.nib", R"({"objects": ["FixtureCell", "FixtureHeader"]})");
    write("CustomerInputViewController.nib", R"({"objects": ["CustomerInputViewController"]})");
    // Both classes are registered views, so the only fault is the order: the first object is
    // FixtureCell while the file is named FixtureHeader.
    write("FixtureHeader.nib", R"({"objects": ["FixtureCell", "FixtureHeader"]})");
    write("Empty.nib", R"({"objects": []})");

    auto check = checkBundle(root);
    // The folder is removed before the expectations, so nothing stays behind when one of them
    // fails.
    fs::remove_all(root);
    // The lines follow the sorted paths, in which capitals come before small letters, so en.lproj
    // is last. Good.storyboard and FixtureCell.nib are absent because they have no fault.
    EXPECT_EQ(joined(check.problems),
              "Broken.storyboard: scene \"Ghost\" names the unknown class \"GhostViewController\"\n"
              "CustomerInputViewController.nib: names the class \"CustomerInputViewController\", which is no view\n"
              "Empty.nib: is no nib (an object with a list of \"objects\")\n"
              "FixtureHeader.nib: its first object is not of the class \"FixtureHeader\"\n"
              "Plain.storyboard: is no storyboard (an object with \"scenes\")\n"
              "en.lproj/Local.storyboard: scene \"Cell\" names the class \"FixtureCell\", which is no view controller\n");

    // One scene from Good, two from Broken and one from Local make four; Plain is given up before
    // any scene is counted.
    EXPECT_EQ(check.scenes, 4);
    // Two objects from FixtureCell, one from CustomerInputViewController and two from
    // FixtureHeader make five; Empty adds none.
    EXPECT_EQ(check.nibObjects, 5);
}
