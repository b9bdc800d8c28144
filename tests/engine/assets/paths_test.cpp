#include "engine/assets/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;

// A data folder with a file outside it, and links from inside to both sides.
class ResolveDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = Engine::Paths::DataDir();
        fs::create_directories(m_root.File("data/art"));
        fs::create_directories(m_root.File("data-old"));
        m_root.Write("data/art/a.png", "a");
        m_root.Write("outside.json", "{\"secret\": 1}");
        m_root.Write("data-old/x.png", "x");
        fs::create_symlink(m_root.File("outside.json"), m_root.File("data/art/out.json"));
        fs::create_symlink(m_root.File("data/art/a.png"), m_root.File("data/art/in.png"));
        fs::create_directory_symlink(m_root.Path(), m_root.File("data/up"));
        Engine::Paths::SetDataDir(m_root.File("data"));
    }
    void TearDown() override { Engine::Paths::SetDataDir(m_previous); }

    TestSupport::TempFolder m_root;
    std::string m_previous;
};

TEST_F(ResolveDataTest, PathsStayInsideTheDataFolder) {
    struct Case {
        const char* path;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"art/a.png", nullptr},
        {"art/../art/a.png", nullptr},
        {"./art//a.png", nullptr},
        {"art/missing.png", nullptr},  // inside, merely missing: the reader says so
        {"art/in.png", nullptr},       // a link that stays inside
        {"../outside.json", "leads out of the data folder"},
        {"art/../../outside.json", "leads out of the data folder"},
        {"art/../../../../../../etc/passwd", "leads out of the data folder"},
        {"../data-old/x.png", "leads out of the data folder"},
        {"..", "leads out of the data folder"},
        {"art/out.json", "leads out of the data folder"},  // a link pointing outside
        {"up/outside.json", "leads out of the data folder"},
        {"up/data/art/a.png", nullptr},  // out through a link and back in
        {"/etc/passwd", "is absolute"},
        {"", "is empty"},
        {"art/a.png\0../../x", nullptr},  // a C string ends at its NUL
    };
    for (const Case& c : cases) {
        std::string full, why;
        const bool ok = Engine::Paths::ResolveData(c.path, &full, &why);
        EXPECT_EQ(ok, c.refusal == nullptr) << "\"" << c.path << "\": " << why;
        if (c.refusal)
            EXPECT_NE(why.find(c.refusal), std::string::npos) << c.path << ": " << why;
        else
            EXPECT_EQ(full, Engine::Paths::Data(c.path)) << c.path;
    }
    std::string why;
    EXPECT_FALSE(Engine::Paths::ResolveData(std::string("art/a.png\0x", 11), nullptr, &why));
    EXPECT_NE(why.find("NUL"), std::string::npos) << why;
}

// A save folder given as a link was followed without a word: it is resolved once, and that
// real path is where every file goes (the log says it at start).
TEST(PersistentDir, ALinkIsResolvedToTheRealFolder) {
    TestSupport::TempFolder root;
    fs::create_directories(root.File("real"));
    fs::create_directory_symlink(root.File("real"), root.File("link"));
    Engine::Paths::SetPersistentDir(root.File("link"));
    const std::string real = fs::canonical(root.File("real")).string();
    EXPECT_EQ(Engine::Paths::PersistentDir(), real);
    EXPECT_EQ(Engine::Paths::Persistent("a.save"), real + "/a.save");
}

// save show only reads: the folder is neither made nor probed with a file written into it.
TEST(PersistentDir, LookingOnlyNeitherCreatesNorWrites) {
    TestSupport::TempFolder root;
    Engine::Paths::SetPersistentDir(root.File("missing"));
    Engine::Paths::LookOnlyAtPersistentDir();
    Engine::LogCapture log;
    (void)Engine::Paths::Persistent("a.save");
    EXPECT_FALSE(fs::exists(root.File("missing")));
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
