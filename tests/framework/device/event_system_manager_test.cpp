/*
 * Checks a gate that drops taps while an earlier one is being handled. Click closes the gate and
 * passes its handler a function that opens it again; EnableClick and DisableClick work it
 * directly. A buffered state trails the gate, so a close shows there only in the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "framework/device/event_system_manager.h"

namespace {

using Gate = Vesk::EventSystemManager;

// A quarter of a second is exact in binary, so two frames add up to exactly 0.5.
void Frame(float _delta = 0.25f) {
    Engine::Host::RunFrame(_delta);
}

TEST(TapGate, TwoTapsInOneFrameRunOnlyTheFirstHandler) {
    Frame();
    std::vector<std::string> ran;
    Gate::Click([&](std::function<void()> _reEnable) {
        ran.push_back("first");
        _reEnable();
    });
    // The first handler re-enabled at once, so a second tap in the same frame gets through.
    Gate::Click([&](std::function<void()>) { ran.push_back("second"); });
    // The second handler never calls its function, so the gate is closed by now.
    Gate::Click([&](std::function<void()>) { ran.push_back("third"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(TapGate, AHandlerThatNeverReEnablesLeavesEveryButtonIgnored) {
    Frame();
    int runs = 0;
    Gate::Click([&](std::function<void()>) { ++runs; });
    // Passing frames do not reopen the gate, and these handlers cannot do so either because they
    // never run.
    for (int i = 0; i < 3; ++i) {
        Frame();
        Gate::Click([&](std::function<void()> _reEnable) {
            ++runs;
            _reEnable();
        });
    }
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Gate::ClickEnabled());
    Gate::EnableClick();
    Gate::Click([&](std::function<void()>) { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST(TapGate, ReEnableAfterALaterDisableKeepsTheGateClosed) {
    Frame();
    std::function<void()> reEnable;
    Gate::Click([&](std::function<void()> _reEnable) { reEnable = _reEnable; });
    Frame();
    Gate::EnableClick();
    Gate::DisableClick();  // something else closes the gate in a later frame
    // The function belongs to the earlier tap and must not undo a close made since.
    reEnable();
    EXPECT_FALSE(Gate::ClickEnabled());
    EXPECT_TRUE(Gate::ClickEnabledBuffer()) << "closed during this very frame";
    Frame();
    EXPECT_FALSE(Gate::ClickEnabledBuffer());
}

TEST(TapGate, AWaitCountsGameTime) {
    Frame();
    int runs = 0;
    Gate::Click(
        [&](std::function<void()> _reEnable) {
            ++runs;
            _reEnable();
        },
        0.5f);
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Gate::ClickEnabled());
}

}  // namespace
