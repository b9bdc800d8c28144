/*
 * Checks typed signals, which Signals::Get hands out one per class and Dispatch broadcasts to
 * bound handlers. A signal class supplies a text that also serves as its key for lookups by hash.
 * Listener methods write into g_heard, so the order and number of entries show which handlers ran.
 * SetUp empties only that list; the signals live in the shared hub, not in the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "framework/signals/signal_hub.h"

namespace Vesk::Tests {
namespace {

class SignalStepReady : public ASignal<> {
  public:
    // The lookup text is written by hand and need not match the C++ scope: the enclosing namespace
    // is Vesk::Tests, yet Hash() must return exactly this.
    static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepReady";
};
class SignalScore : public ASignal<int, float, std::string> {
  public:
    static constexpr std::string_view kClassName = "Vesk.Tests.SignalScore";
};

std::vector<std::string> g_heard;

struct Listener {
    std::string name;
    void OnReady() { g_heard.push_back(name); }
    void OnOther() { g_heard.push_back(name + ":other"); }
    void OnScore(int _a, float _b, std::string _c) {
        g_heard.push_back(name + ":" + std::to_string(_a) + "," + std::to_string(_b) + "," + _c);
    }
};

class SignalsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_heard.clear(); }
};

TEST_F(SignalsTest, GetGivesOneInstancePerClassWithItsHash) {
    auto* a = Signals::Get<SignalStepReady>();
    EXPECT_EQ(Signals::Get<SignalStepReady>(), a);
    EXPECT_NE(static_cast<void*>(Signals::Get<SignalScore>()), static_cast<void*>(a));
    EXPECT_EQ(a->Hash(), "Games.Levels.Common+SignalStepReady");

    // The capture has to exist before the second Bind, which logs an error yet still hands back
    // the registered instance.
    Engine::LogCapture log;
    EXPECT_EQ(Signals::Hub().Bind<SignalStepReady>(), a);
    EXPECT_TRUE(
        log.Contains("Signal already registered for type Games.Levels.Common+SignalStepReady",
                     Engine::LogLevel::Error));
}

TEST_F(SignalsTest, ListenersRunInOrderAndTwiceAddedRunTwice) {
    auto* s = Signals::Get<SignalStepReady>();
    s->Dispatch();  // nobody listens: nothing happens
    Listener a{"a"}, b{"b"};
    s->AddListener(&a, &Listener::OnReady);
    s->AddListener(&b, &Listener::OnReady);
    s->AddListener(&a, &Listener::OnReady);
    s->Dispatch();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a", "b", "a"}));
}

// The list before removal is a, b, a:other, a. Taking out the last match leaves a, b, a:other,
// while taking out the first would leave b, a:other, a, so the expected order tells the two apart.
TEST_F(SignalsTest, RemovalTakesTheLastEqualHandler) {
    auto* s = Signals::Get<SignalStepReady>();
    Listener a{"a"}, b{"b"};
    s->AddListener(&a, &Listener::OnReady);
    s->AddListener(&b, &Listener::OnReady);
    s->AddListener(&a, &Listener::OnOther);
    s->AddListener(&a, &Listener::OnReady);
    s->RemoveListener(&a, &Listener::OnReady);
    s->Dispatch();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a", "b", "a:other"}))
        << "same object, other method, and other objects stay";
    g_heard.clear();
    s->RemoveListener(&b, &Listener::OnOther);  // absent: nothing happens
    EXPECT_EQ(s->ListenerCount(), 3);

    int token = 0, calls = 0;
    // A lambda offers no method to match on, so the address of token is the handle for removal;
    // its value is not used.
    s->AddListener(&token, [&] { ++calls; });
    s->RemoveListener(&token);
    s->Dispatch();
    EXPECT_EQ(calls, 0) << "an owner token removes its handler";
}

TEST_F(SignalsTest, DispatchWorksOnTheListAsItWas) {
    auto* s = Signals::Get<SignalStepReady>();
    int first = 0, late = 0;
    int owner = 0, lateOwner = 0;
    // The handler changes the list it is called from. The first dispatch runs only the old entry,
    // giving first 1 and late 0; the second finds it removed and the new one in place, giving
    // first 1 and late 1.
    s->AddListener(&owner, [&] {
        ++first;
        s->AddListener(&lateOwner, [&] { ++late; });
        s->RemoveListener(&owner);
    });
    s->Dispatch();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    s->Dispatch();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(SignalsTest, ArgumentsReachListeners) {
    Listener a{"a"};
    Signals::Get<SignalScore>()->AddListener(&a, &Listener::OnScore);
    Signals::Get<SignalScore>()->Dispatch(3, 0.5f, "x");
    // std::to_string prints a float with six decimals, hence 0.500000 for 0.5f.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:3,0.500000,x"}));
}

TEST_F(SignalsTest, HashLookupsFindOnlyCreatedSignals) {
    Listener a{"a"};
    Delegate<> handler = Delegate<>::Bind(&a, &Listener::OnReady);
    // Must come before the first Get in this test, because Get creates the signal and a lookup
    // does not.
    EXPECT_EQ(Signals::Hub().GetSignalByHash("Games.Levels.Common+SignalStepReady"), nullptr);
    Signals::AddListenerToHash("Games.Levels.Common+SignalStepReady", handler);
    Signals::Get<SignalStepReady>()->Dispatch();
    EXPECT_TRUE(g_heard.empty()) << "added before the signal existed: nothing happened";

    Signals::AddListenerToHash("Games.Levels.Common+SignalStepReady", handler);
    Signals::Get<SignalStepReady>()->Dispatch();
    EXPECT_EQ(g_heard, std::vector<std::string>{"a"});

    Signals::Get<SignalScore>();
    Signals::AddListenerToHash("Vesk.Tests.SignalScore", handler);  // not argument-less
    EXPECT_EQ(Signals::Get<SignalScore>()->ListenerCount(), 0);

    Signals::RemoveListenerFromHash("Games.Levels.Common+SignalStepReady", handler);
    EXPECT_EQ(Signals::Get<SignalStepReady>()->ListenerCount(), 0);
}

class NodeListener : public Engine::Component {
  public:
    int heard = 0;
    void OnReady() { ++heard; }
};

TEST_F(SignalsTest, ABindingOnADeadComponentIsNotCalled) {
    auto* listener = Engine::Node::Create("n")->AddComponent<NodeListener>();
    auto* s = Signals::Get<SignalStepReady>();
    s->AddListener(listener, &NodeListener::OnReady);
    s->Dispatch();
    EXPECT_EQ(listener->heard, 1);
    listener->GetNode().Destroy();
    // After this frame listener dangles, so its heard counter can no longer be read. What remains
    // to check is the count, which still includes the dead entry, and that Dispatch returns.
    Engine::Host::RunFrame(0.25f);  // frees it without the listener removing itself
    EXPECT_EQ(s->ListenerCount(), 1);
    s->Dispatch();  // the binding sees the component is gone and calls nothing
}

}  // namespace
}  // namespace Vesk::Tests
