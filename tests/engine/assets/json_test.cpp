#include "engine/assets/json.h"

#include <gtest/gtest.h>

#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"

namespace {

TEST(Json, ErrorsNameTheSourceLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;  // expected "<line>:<column>" after the source name
    };
    const Case cases[] = {
        {"{\"a\":1,}", "1:8"},                    // trailing comma, error at the closing brace
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "3:5"},  // missing comma: stops on the third line's key
        {"[1, 2", "1:6"},                         // ends early
        {"", "1:1"},                              // empty
        {"{\"a\": tru}", "1:10"},                 // bad literal, noticed at its end
    };
    for (const Case& c : cases) {
        std::string error;
        auto value = Engine::Json::Parse(c.text, "Datas/Games.Setting.json", &error);
        EXPECT_FALSE(value.has_value()) << c.text;
        EXPECT_EQ(error.rfind(std::string("Datas/Games.Setting.json:") + c.where + ": ", 0), 0u)
            << "text: " << c.text << "\nerror: " << error;
    }
}

TEST(Json, FileErrorsNameThePathAndKeepMemberOrder) {
    TestSupport::TempFolder folder;
    folder.Write("bad.json", "{\"z\": 1,\n \"a\": [}");
    folder.Write("good.json", "{\"z\": 1, \"a\": 2}");

    std::string error;
    EXPECT_FALSE(Engine::Json::LoadFile(folder.File("bad.json"), &error));
    EXPECT_EQ(error.rfind(folder.File("bad.json") + ":2:8: ", 0), 0u) << error;

    EXPECT_FALSE(Engine::Json::LoadFile(folder.File("absent.json"), &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

    auto good = Engine::Json::LoadFile(folder.File("good.json"));
    ASSERT_TRUE(good);
    EXPECT_EQ(Engine::Json::Dump(*good), "{\"z\":1,\"a\":2}");
}

}  // namespace
