/*
 * Checks how remote texts become values in static variables, first through the parse functions
 * alone and then along the whole path. In the fixture tests a JSON file in a temporary folder is
 * read by the RemoteValues service, which hands its texts to the EasyRemoteConfig component; that
 * parses each one by the type of its binding, writes the variable and then calls the handlers. The
 * bindings come from a registry function set before the component is made. Tests make the service
 * look at the file again either with CheckNow or by running quarter-second frames.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "framework/device/device.h"
#include "game/game.h"
#include "services/local/remote_values.h"
#include "services/remote_config/easy_remote_config.h"
#include "services/remote_config/text_parse.h"

namespace {

using VantorTools::EasyRemoteConfig;
using VantorTools::RemoteConfigClass;
namespace RemoteValues = Vantor::Local::RemoteValues;
namespace Parse = VantorTools::RemoteConfigs;

// Anything left over after the digits makes the result empty, spaces included: "0x10" would
// otherwise read as 0 and "1.0" as 1. Overflow is empty too, not clamped, so 99999999999 does not
// become 2147483647.
TEST(RemoteText, IntegersAreTheWholeTextInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    for (const Case& c :
         {Case{"5", 5}, Case{"-2", -2}, Case{"+7", 7}, Case{"0", 0}, Case{"2147483647", 2147483647},
          Case{"5x", {}}, Case{"99999999999", {}}, Case{"", {}}, Case{" 5", {}}, Case{"5 ", {}},
          Case{"1.0", {}}, Case{"-", {}}, Case{"0x10", {}}}) {
        EXPECT_EQ(Parse::ParseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// Only the given separator counts, so "0.5" with a comma is refused instead of being cut to 0. The
// exponent still works with it: "1,5e-1" is 1.5 times 0.1, or 0.15. "1e39" is past the largest
// float, about 3.4e38, and gives no value instead of infinity.
TEST(RemoteText, FloatsFollowTheGivenDecimalSeparator) {
    struct Case {
        const char* text;
        const char* separator;
        std::optional<float> value;
    };
    for (const Case& c : {Case{"0,5", ",", 0.5f}, Case{"0.5", ",", {}}, Case{"0.5", ".", 0.5f},
                          Case{"0,5", ".", {}}, Case{"-2", ",", -2.0f}, Case{",25", ",", 0.25f},
                          Case{"1e3", ".", 1000.0f}, Case{"1,5e-1", ",", 0.15f},
                          Case{"1e", ".", {}}, Case{"inf", ".", {}}, Case{"nan", ".", {}},
                          Case{"1e39", ".", {}}, Case{"1,2,3", ",", {}}, Case{"", ".", {}}}) {
        EXPECT_EQ(Parse::ParseFloat(c.text, c.separator), c.value)
            << '"' << c.text << "\" with '" << c.separator << "'";
    }
    EXPECT_EQ(Parse::ParseBool("TRUE"), true);
    EXPECT_EQ(Parse::ParseBool("False"), false);
    EXPECT_EQ(Parse::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(Parse::FormatFloat(0.5f, ","), "0,5");
}

TEST(RemoteText, TheDeviceSeparatorComesFromTheLocaleWithoutChangingNumberFormatting) {
    const std::string system = Vesk::Device::DecimalSeparator();
    EXPECT_FALSE(system.empty());
    // Passing a null locale only asks for the current one. It has to stay "C", because C number
    // formatting and parsing would otherwise switch to the device's separator across the whole
    // process.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    Vesk::Device::SetDecimalSeparator(",");
    EXPECT_EQ(Vesk::Device::DecimalSeparator(), ",");
    Vesk::Device::SetDecimalSeparator("");
    EXPECT_EQ(Vesk::Device::DecimalSeparator(), system);
}

// A class of the test's own code with one variable of every kind and a handler.
struct Tuning {
    // These starting values are repeated in Reset and have to match it, or the first test to run
    // would see other defaults than the later ones.
    inline static bool sparkles = false;
    inline static float speed = 1.5f;
    inline static std::string greeting = "Hello";
    inline static std::vector<std::string> seen;
    // Records the speed as it stands during the call, so a test can tell whether the variables
    // were written before the handler ran.
    static void Updated() { seen.push_back(std::to_string(speed)); }
    // The bindings hold plain pointers to the variables, which works because statics outlive the
    // component. The first text of a binding is the key looked up in the JSON.
    static RemoteConfigClass Registry() {
        return {"Tests.Tuning",
                {{"Sparkles", "Tuning.sparkles", &sparkles},
                 {"Speed", "Tuning.speed", &speed},
                 {"Greeting", "Tuning.greeting", &greeting}},
                {{"Updated", &Updated}}};
    }
    // Statics keep their values from one test to the next, so the fixture calls this both before
    // and after each test.
    static void Reset() {
        sparkles = false;
        speed = 1.5f;
        greeting = "Hello";
        seen.clear();
    }
};

class RemoteConfig : public ::testing::Test {
  protected:
    void SetUp() override {
        Tuning::Reset();
        // Game comes first in the list, which is why the tests find its two bindings at indexes 0
        // and 1 and those of Tuning from index 2 on.
        EasyRemoteConfig::SetRegistry([] {
            return std::vector<RemoteConfigClass>{Games::Game::RemoteConfigs(), Tuning::Registry()};
        });
    }
    void TearDown() override { Tuning::Reset(); }

    void WriteValues(const std::string& _json) { folder.Write(RemoteValues::kFileName, _json); }
    // The service, then the component as the start-up makes them.
    EasyRemoteConfig* Start() {
        RemoteValues::Start();
        EasyRemoteConfig* config = EasyRemoteConfig::Create();
        Engine::Host::RunFrame(0.25f);  // its start initialises it
        return config;
    }
    // Four of these frames make one second, the time within which an edited file has to be
    // noticed.
    void Frames(int _count) {
        for (int i = 0; i < _count; ++i)
            Engine::Host::RunFrame(0.25f);
    }

    TestSupport::TempFolder folder;
};

// Five bindings are the game's two followed by the three of Tuning, and the single handler is
// Tuning's. Value gives the current default as text, so the int 3 shows up as "3".
TEST_F(RemoteConfig, TheRegistryGivesTheGamesBindingsWithTheirDefaultsInOrder) {
    EasyRemoteConfig* config = Start();
    ASSERT_EQ(config->remoteConfigs.size(), 5u);
    const auto& b = config->remoteConfigs;
    EXPECT_EQ(b[0].Key(), "CPEvery");
    EXPECT_EQ(b[0].type, "int");
    EXPECT_EQ(b[0].Value(), "3");
    EXPECT_EQ(b[1].Key(), "BonusCoin");
    EXPECT_EQ(b[1].Value(), "200");
    EXPECT_EQ(b[2].type, "bool");
    EXPECT_EQ(b[3].type, "float");
    EXPECT_EQ(b[4].type, "string");
    ASSERT_EQ(config->onRemoteConfigsUpdateds.size(), 1u);
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    EXPECT_EQ(Games::Game::BonusCoin(), 200);
}

TEST_F(RemoteConfig, ARemoteFiveIsReadByTheNextUseAndTheHandlerSeesTheNewValues) {
    WriteValues(R"({"CPEvery": "5", "Speed": "2.5", "Sparkles": "TRUE", "Greeting": "Hi"})");
    // Fixes the separator, since "2.5" would not read on a machine whose locale uses a comma.
    Vesk::Device::SetDecimalSeparator(".");
    Engine::LogCapture log;
    Start();
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 5);
    EXPECT_EQ(Games::Game::BonusCoin(), 200);
    EXPECT_TRUE(Tuning::sparkles);
    EXPECT_EQ(Tuning::greeting, "Hi");
    ASSERT_FALSE(Tuning::seen.empty());
    // The last recorded text is the one for 2.5, so the handler ran after the new speed was
    // stored. BonusCoin, absent from the file, kept its 200.
    EXPECT_EQ(Tuning::seen.back(), std::to_string(2.5f));
    EXPECT_TRUE(log.Contains("Remote value \"CPEvery\": Game.crossPromoEvery is now 5"));
}

// A binding's text and its variable can part ways: "five" is stored as the text, while the int
// keeps 3 because a failed parse writes nothing.
TEST_F(RemoteConfig, ANonNumericTextKeepsThreeAndBecomesTheNextDefault) {
    WriteValues(R"({"CPEvery": "five"})");
    EasyRemoteConfig* config = Start();
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    EXPECT_EQ(config->remoteConfigs[0].Value(), "five");
    // The key disappears: the lookup's default is the last text, which still does not read.
    WriteValues(R"({"BonusCoin": "250"})");
    // Looks at the file and delivers the result at once, without waiting for frames to pass.
    RemoteValues::CheckNow();
    EXPECT_EQ(config->remoteConfigs[0].Value(), "five");
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    EXPECT_EQ(Games::Game::BonusCoin(), 250);
}

// Texts that do not read were once ignored without a word.
TEST_F(RemoteConfig, ATextThatDoesNotReadIsReportedOncePerKeyAndText) {
    Vesk::Device::SetDecimalSeparator(".");
    WriteValues(R"({"CPEvery": "1e39", "BonusCoin": "18446744073709551616", "Speed": "NaN"})");
    Engine::LogCapture log;
    // Counts only warnings, and reads the capture anew on each call, so later calls include lines
    // logged since.
    auto count = [&](const std::string& _text) {
        int n = 0;
        for (const Engine::LogEntry& e : log.Entries())
            n += e.level == Engine::LogLevel::Warning && e.message.find(_text) != std::string::npos;
        return n;
    };
    Start();
    // A second look and two seconds of frames give the same texts the chance to be reported again,
    // which must not happen.
    RemoteValues::CheckNow();
    Frames(8);
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    EXPECT_EQ(Games::Game::BonusCoin(), 200);
    EXPECT_EQ(Tuning::speed, 1.5f);
    for (const char* line : {"\"CPEvery\": \"1e39\" does not read as an int",
                             "\"BonusCoin\": \"18446744073709551616\" does not read as an int",
                             "\"Speed\": \"NaN\" does not read as a float"}) {
        EXPECT_EQ(count(line), 1) << line;
    }
    // Another text that does not read is said again.
    WriteValues(R"({"CPEvery": "-", "BonusCoin": "18446744073709551616", "Speed": "NaN"})");
    RemoteValues::CheckNow();
    EXPECT_EQ(count("\"CPEvery\": \"-\""), 1);
    // Three warnings from the first file and one for the new "-"; the other two texts did not
    // change and stay silent.
    EXPECT_EQ(count("does not read as"), 4);
}

TEST_F(RemoteConfig, OneHalfIsSentWithACommaWhereTheDeviceUsesOne) {
    // Set before Start, because the first delivery already parses with it.
    Vesk::Device::SetDecimalSeparator(",");
    WriteValues(R"({"Speed": "0.5"})");
    Start();
    EXPECT_EQ(Tuning::speed, 1.5f);
    WriteValues(R"({"Speed": "0,5"})");
    RemoteValues::CheckNow();
    EXPECT_EQ(Tuning::speed, 0.5f);
}

TEST_F(RemoteConfig, AnEditWhileTheGameRunsIsSeenWithinASecondAndNotEveryFrame) {
    Start();
    WriteValues(R"({"CPEvery": "7"})");
    Engine::LogCapture log;
    // Together the two pairs of frames bracket the look: none in the first half second, one by the
    // end of the full second.
    Frames(2);  // half a second: the file has not been looked at again
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    Frames(2);
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 7);
    EXPECT_TRUE(log.Contains("Game.crossPromoEvery is now 7", Engine::LogLevel::Info));
    WriteValues(R"({"CPEvery": "-1"})");
    Frames(4);
    EXPECT_EQ(Games::Game::CrossPromoEvery(), -1);  // delivered as written
}

TEST_F(RemoteConfig, ABadFileIsReportedOnceAndTheLastGoodValuesStay) {
    WriteValues(R"({"CPEvery": "4"})");
    Start();
    ASSERT_EQ(Games::Game::CrossPromoEvery(), 4);
    // In order: a missing brace, an array, a number where a text is expected, and a good entry
    // beside a null. The last shows that a file is taken whole or not at all, since CPEvery does
    // not become 9.
    for (const char* bad : {"{\"CPEvery\": \"9\"", "[\"9\"]", "{\"CPEvery\": 9}",
                            "{\"CPEvery\": \"9\", \"BonusCoin\": null}"}) {
        WriteValues(bad);
        // A new capture for each bad file, so the count of one is per file and not for the loop.
        Engine::LogCapture log;
        Frames(12);  // three looks at the unchanged bad file
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1) << bad;
        EXPECT_TRUE(log.Contains(folder.File(RemoteValues::kFileName))) << bad;
        EXPECT_EQ(Games::Game::CrossPromoEvery(), 4) << bad;
        // The service only reads: a bad file is left on disk exactly as written.
        EXPECT_EQ(folder.Read(RemoteValues::kFileName), bad);
    }
}

TEST_F(RemoteConfig, WithoutTheServiceTheDefaultsStay) {
    WriteValues(R"({"CPEvery": "5"})");
    EasyRemoteConfig::Create();
    Frames(8);
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 3);
    // The service starting later delivers its first values as an update.
    RemoteValues::Start();
    EXPECT_EQ(Games::Game::CrossPromoEvery(), 5);
}

}  // namespace
