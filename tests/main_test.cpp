/*
 * Runs all tests with an engine reset before and after each case, then passes their status through
 * FinishProcess, whose return value becomes the exit code of the program.
 */
#include <gtest/gtest.h>

#include "engine/core/leak_check.h"
#include "engine/core/reset.h"

// Every case starts from a fresh engine.
class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Engine::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Engine::ResetAll(); }
};

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    int status = RUN_ALL_TESTS();
    return Engine::FinishProcess(status);
}
