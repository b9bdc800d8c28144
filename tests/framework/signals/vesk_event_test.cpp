/*
 * Checks static publish and subscribe calls whose key is a tag plus the exact event type, with a
 * default tag when none is given. Receiver methods write into g_heard, which SetUp clears, and
 * Engine::LogCapture picks up warnings. The tests separate a key that was never subscribed, which
 * warns on Dispatch, from one whose subscribers have all left, which stays silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/signals/vesk_event.h"

namespace Vesk::Tests {
namespace {

struct Coins {
    int amount = 0;
    std::string ToString() const { return "Coins " + std::to_string(amount); }
};
// Adds no members, so only its type can tell it from Coins when it is dispatched.
struct MoreCoins : Coins {};

std::vector<std::string> g_heard;

struct Receiver {
    std::string name;
    void OnInt(const int& _v) { g_heard.push_back(name + ":" + std::to_string(_v)); }
    void OnCoins(const Coins& _c) {
        g_heard.push_back(name + ":coins" + std::to_string(_c.amount));
    }
};

class VeskEventTest : public ::testing::Test {
  protected:
    void SetUp() override { g_heard.clear(); }
};

TEST_F(VeskEventTest, ANeverSubscribedKeyWarns) {
    struct Case {
        std::function<void()> dispatch;
        const char* warning;
    };
    // The action part of the warning depends on the type: a string appears as it is, Coins through
    // its ToString, and 0.5f as 0.5 without trailing zeros.
    const Case cases[] = {
        {[] { VeskEvent::Dispatch<int>(5); },
         "VeskEvent.Dispatch failed to send: (tag:default, action:5)"},
        {[] { VeskEvent::Dispatch<std::string>("ui", "hello"); },
         "VeskEvent.Dispatch failed to send: (tag:ui, action:hello)"},
        {[] { VeskEvent::Dispatch(Coins{7}); },
         "VeskEvent.Dispatch failed to send: (tag:default, action:Coins 7)"},
        {[] { VeskEvent::Dispatch(0.5f); },
         "VeskEvent.Dispatch failed to send: (tag:default, action:0.5)"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier warning from satisfying a later check.
        Engine::LogCapture log;
        c.dispatch();
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::Warning)) << c.warning;
    }
}

TEST_F(VeskEventTest, CallbacksRunInSubscriptionOrderWithoutDuplicates) {
    Receiver a{"a"}, b{"b"}, c{"c"};
    VeskEvent::Subscribe<int>(VeskEvent::OnEvent<int>::Bind(&b, &Receiver::OnInt));
    VeskEvent::Subscribe<int>(VeskEvent::OnEvent<int>::Bind(&a, &Receiver::OnInt));
    VeskEvent::Subscribe<int>(VeskEvent::OnEvent<int>::Bind(&c, &Receiver::OnInt));
    // Repeats the first binding. It is dropped and b keeps its first place; a second entry would
    // add another b:1 at the end.
    VeskEvent::Subscribe<int>(VeskEvent::OnEvent<int>::Bind(&b, &Receiver::OnInt));
    VeskEvent::Dispatch<int>(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b:1", "a:1", "c:1"}));
}

TEST_F(VeskEventTest, TagsAndExactTypesSeparateKeys) {
    Receiver a{"a"};
    VeskEvent::Subscribe<int>("ui", VeskEvent::OnEvent<int>::Bind(&a, &Receiver::OnInt));
    VeskEvent::Subscribe<Coins>(VeskEvent::OnEvent<Coins>::Bind(&a, &Receiver::OnCoins));
    Engine::LogCapture log;
    VeskEvent::Dispatch<int>(2);                  // default tag: not the "ui" subscriber
    VeskEvent::Dispatch<MoreCoins>(MoreCoins{});  // a derived type is another key
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    VeskEvent::Dispatch<int>("ui", 3);
    VeskEvent::Dispatch(Coins{4});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:3", "a:coins4"}));
}

TEST_F(VeskEventTest, AnEmptiedKeyDispatchesSilently) {
    Receiver a{"a"};
    auto callback = VeskEvent::OnEvent<int>::Bind(&a, &Receiver::OnInt);
    VeskEvent::Unsubscribe<int>(callback);  // nothing subscribed: nothing happens
    VeskEvent::Subscribe<int>(callback);
    VeskEvent::Unsubscribe<int>(callback);
    // Opened after the key was filled and emptied, so the zero below counts only what Dispatch
    // logs.
    Engine::LogCapture log;
    VeskEvent::Dispatch<int>(9);
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(VeskEventTest, ChangesDuringADispatchCountFromTheNext) {
    int first = 0, late = 0;
    int owner = 0, lateOwner = 0;
    // Built outside the handler, so both dispatches subscribe the same callback. The first
    // dispatch gives first 1 and late 0, the second first 2 and late 1.
    auto lateCallback = VeskEvent::OnEvent<int>::Bind(&lateOwner, [&](const int&) { ++late; });
    auto firstCallback = VeskEvent::OnEvent<int>::Bind(&owner, [&](const int&) {
        ++first;
        VeskEvent::Subscribe<int>(lateCallback);
    });
    VeskEvent::Subscribe<int>(firstCallback);
    VeskEvent::Dispatch<int>(1);
    EXPECT_EQ(late, 0);
    VeskEvent::Dispatch<int>(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace Vesk::Tests
