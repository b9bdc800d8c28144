/*
 * Checks how JSON assets are found and loaded, and which values remain when a file is absent,
 * damaged or of the wrong shape. Each loading test first creates a DataFolder, which points the
 * engine at a temporary directory, then writes a file named after the asset's class and calls
 * LoadResource. Every such call reads the file again, so one test can go through several contents
 * in a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "framework/core/asset_single.h"

namespace Vesk::Tests {
namespace {

// Redirects the data directory for the life of the object. The old path is saved before it is
// replaced and restored on destruction. The process id in the name keeps test processes running
// side by side out of each other's files.
struct DataFolder {
    std::string path;
    std::string previous;
    DataFolder() {
        previous = Engine::Paths::DataDir();
        path = (std::filesystem::temp_directory_path() /
                ("salon_assets_" + std::to_string(::getpid())))
                   .string();
        std::filesystem::create_directories(path + "/Datas");
        Engine::Paths::SetDataDir(path);
    }
    ~DataFolder() {
        Engine::Paths::SetDataDir(previous);
        std::filesystem::remove_all(path);
    }
    void Write(const std::string& _name, const std::string& _text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next load, and an existing file is replaced.
        std::ofstream(path + "/Datas/" + _name) << _text;
    }
};

struct DatasFolder {
    static constexpr std::string_view kAssetPath = "Datas";
};

struct Tuning : DatasFolder, AssetSingle<Tuning> {
    static constexpr std::string_view kClassName = "Vesk.Tests.Tuning";
    int speed = 3;
    float scale = 1.5f;
    void FromJson(const Engine::OrderedJson& _json) {
        // The current value serves as the fallback, so a key missing from the file leaves the
        // member's initial value as it is.
        speed = _json.value("speed", speed);
        scale = _json.value("scale", scale);
    }
};

struct Unfiled : AssetSingle<Unfiled> {
    static constexpr std::string_view kClassName = "Vesk.Tests.Unfiled";
    int speed = 7;
    void FromJson(const Engine::OrderedJson& _json) { speed = _json.value("speed", speed); }
};

TEST(AssetSingle, PathAndResourceName) {
    EXPECT_EQ(Tuning::GetPathAttribute(), "Datas") << "found on a base class";
    EXPECT_EQ(Tuning::ResourceName(), "Datas/Vesk.Tests.Tuning");
    EXPECT_EQ(Unfiled::GetPathAttribute(), "");
}

TEST(AssetSingle, LoadsTheFileKeepingDefaultsOfAbsentFields) {
    DataFolder data;
    data.Write("Vesk.Tests.Tuning.json", R"({"speed": 9})");
    EXPECT_EQ(Tuning::instance(), nullptr) << "empty before the first load";
    Tuning* t = Tuning::LoadResource();
    ASSERT_EQ(Tuning::instance(), t);
    EXPECT_EQ(t->speed, 9);
    EXPECT_EQ(t->scale, 1.5f);

    data.Write("Vesk.Tests.Tuning.json", R"({"speed": 4})");
    EXPECT_EQ(Tuning::LoadResource()->speed, 4) << "every call loads again";
}

TEST(AssetSingle, MissingOrDamagedFilesGiveDefaults) {
    DataFolder data;
    Engine::LogCapture log;
    EXPECT_EQ(Tuning::LoadResource()->speed, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << "a missing asset is not an error";

    data.Write("Vesk.Tests.Tuning.json", R"({"speed": )");
    EXPECT_EQ(Tuning::LoadResource()->speed, 3);
    EXPECT_TRUE(log.Contains("Datas/Vesk.Tests.Tuning.json:1:", Engine::LogLevel::Warning))
        << "the warning names the file and the place of the mistake";

    // A root of another kind is never handed to FromJson, whose reads assume an object.
    data.Write("Vesk.Tests.Tuning.json", R"([{"speed": 9}])");
    EXPECT_EQ(Tuning::LoadResource()->speed, 3);
    EXPECT_TRUE(log.Contains("Datas/Vesk.Tests.Tuning.json is not a JSON object",
                             Engine::LogLevel::Warning));

    // The file exists and holds 1, but Unfiled declares no kAssetPath, so it isn't looked for and
    // the initial 7 stays.
    data.Write("Vesk.Tests.Unfiled.json", R"({"speed": 1})");
    EXPECT_EQ(Unfiled::LoadResource()->speed, 7) << "no path: defaults";
}

}  // namespace
}  // namespace Vesk::Tests
