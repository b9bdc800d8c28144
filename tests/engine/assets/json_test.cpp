#include "engine/assets/json.h"

#include <gtest/gtest.h>

#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"

namespace {

TEST(Json, ErrorsNameTheSourceLineAndColumn) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* where;  // expected "<line>:<column>" after the source name
    };
    const Case cases[] = {
        {"{\"a\":1,}", "1:8"},                    // trailing comma, error at the closing brace
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "3:5"},  // missing comma: stops on the third line's key
        {"[1, 2", "1:6"},                         // ends early
        {"", "1:1"},                              // empty
        {"{\"a\": tru}", "1:10"},                 // bad literal, noticed at its end
        {"{\"level\":3}\0garbage{{{"s, "1:12"},   // a NUL once ended the text unseen
        {"{\"level\":3}\n\0"s, "2:1"},            // even with nothing after it
        {"{\"a\": \"x\0y\"}"s, "1:9"},            // or inside a string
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

TEST(Json, NestingDeeperThanTheLimitIsRefusedWhereItGoesTooDeep) {
    const size_t limit = Engine::Json::kMaxDepth;
    std::string error;
    // 50,000 levels would run any recursive walk of the value off the stack.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    EXPECT_FALSE(Engine::Json::Parse(deep, "Datas/deep.json", &error));
    EXPECT_EQ(error.rfind("Datas/deep.json:1:" + std::to_string(limit + 1) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(std::to_string(limit)), std::string::npos) << error;

    // On a later line, with objects; brackets inside texts do not count.
    std::string objects = "{\"s\": \"[[[{{{\\\"[[\",\n \"a\": ";
    for (size_t i = 1; i < limit + 5; ++i)
        objects += "{\"a\": ";
    EXPECT_FALSE(Engine::Json::Parse(objects, "o.json", &error));
    EXPECT_EQ(error.rfind("o.json:2:" + std::to_string(7 + 6 * (limit - 1)) + ": ", 0), 0u)
        << error;

    // At the limit exactly, the text is read.
    const std::string atLimit = std::string(limit, '[') + "\"]]\"" + std::string(limit, ']');
    auto value = Engine::Json::Parse(atLimit, "ok.json", &error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(Engine::Json::Dump(*value), atLimit);
}

}  // namespace
