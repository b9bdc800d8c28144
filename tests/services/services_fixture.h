#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/assets/json.h"
#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/journal.h"
#include "services/local/local_clock.h"
#include "services/sdk/vantor_sdk.h"

namespace ServicesTests {

// A persistent folder of its own, a hand-driven local clock, and readers for what the local
// services wrote.
class ServicesTest : public ::testing::Test {
  protected:
    using TimePoint = Vantor::Local::LocalClock::TimePoint;

    void SetUp() override { UseClock(); }

    // The clock reads `now`, which the test moves.
    void UseClock() {
        Vantor::Local::LocalClock::SetSource([this] { return now; });
    }
    void Advance(double _seconds) {
        now += std::chrono::duration_cast<TimePoint::duration>(
            std::chrono::duration<double>(_seconds));
    }

    // A fresh process over the same folder: the SDK starts again with _preset.
    void Launch(Vantor::ConsentPreset _preset) {
        Vantor::Local::Journal::Close();
        Engine::ResetAll();
        Engine::Paths::SetPersistentDir(folder.Path());
        UseClock();
        Vantor::DesktopPromotion::SetPreset(_preset);
        Vantor::VantorSDK::Create();
    }

    void Frames(int _count, float _delta = 0.25f) {
        for (int i = 0; i < _count; ++i)
            Engine::Host::RunFrame(_delta);
    }

    // Every line of analytics.jsonl, parsed.
    std::vector<Engine::OrderedJson> Journal() const {
        std::vector<Engine::OrderedJson> lines;
        std::istringstream in(folder.Read(Vantor::Local::Journal::kFileName));
        std::string line;
        while (std::getline(in, line)) {
            auto json = Engine::Json::Parse(line, "analytics.jsonl");
            EXPECT_TRUE(json) << line;
            if (json)
                lines.push_back(*json);
        }
        return lines;
    }
    // The lines of one back-end, as "kind status name=value" texts, for compact checks.
    std::vector<std::string> Events(const std::string& _backend = "analytics") const {
        std::vector<std::string> out;
        for (const auto& line : Journal()) {
            if (line.value("backend", "") != _backend)
                continue;
            std::string text = line.value("kind", "");
            if (line.contains("status"))
                text += " " + line["status"].get<std::string>();
            text += " " + line.value("name", "");
            if (line.contains("value")) {
                std::ostringstream value;
                value << line["value"].get<double>();
                text += "=" + value.str();
            }
            out.push_back(text);
        }
        return out;
    }

    TestSupport::TempFolder folder;
    TimePoint now = TimePoint(std::chrono::seconds(1'800'000'000));
};

}  // namespace ServicesTests
