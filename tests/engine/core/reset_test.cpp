/*
 * Covers a process-wide list of named reset callbacks: replacing one by name, walking all or a
 * chosen part, and registering while another thread walks. The list outlives a test, so the tests
 * whose lambdas capture a local string finish by putting nullptr under those names.
 */
#include "engine/core/reset.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Reset, RunsInReverseOrderAndReplacesAResetOfTheSameName) {
    std::string order;
    Engine::RegisterReset("ResetTest.A", [&] { order += "a"; });
    Engine::RegisterReset("ResetTest.B", [&] { order += "b"; });
    Engine::RegisterReset("ResetTest.A", [&] { order += "A"; });
    Engine::ResetAll();
    // The second A takes over the first one's place ahead of B, so the backward walk gives b, then
    // A. Moving it to the end would give Ab.
    EXPECT_EQ(order, "bA");
    Engine::RegisterReset("ResetTest.A", nullptr);
    Engine::RegisterReset("ResetTest.B", nullptr);
}

TEST(Reset, ResetWhereRunsOnlyTheChosenResetsInTheSameOrder) {
    std::string order;
    Engine::RegisterReset("ResetTest.Kept", [&] { order += "k"; });
    Engine::RegisterReset("ResetTest.Game.A", [&] { order += "a"; });
    Engine::RegisterReset("ResetTest.Game.B", [&] { order += "b"; });
    Engine::ResetWhere(
        [](const std::string& _name) { return _name.rfind("ResetTest.Game.", 0) == 0; });
    EXPECT_EQ(order, "ba");
    for (const char* name : {"ResetTest.Kept", "ResetTest.Game.A", "ResetTest.Game.B"})
        Engine::RegisterReset(name, nullptr);
}

// The save writer's thread registers a reset lazily on its first write while the main thread
// registers or walks the same list.
TEST(Reset, RegisteringFromOtherThreadsWhileTheListIsWalkedIsSafe) {
    // Holds the four workers back until the main thread is ready, so their 300 registrations each
    // overlap its walks. Nothing is asserted: the run just has to end without a crash or hang.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &go] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < 300; ++i)
                Engine::RegisterReset("ResetTest.T" + std::to_string(t) + "." + std::to_string(i),
                                      [] {});
        });
    }
    go = true;
    for (int i = 0; i < 300; ++i) {
        Engine::RegisterReset("ResetTest.Main." + std::to_string(i), [] {});
        Engine::ResetAll();
    }
    for (auto& thread : threads)
        thread.join();
}

}  // namespace
