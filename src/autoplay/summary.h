#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Autoplay {

// Frame times in 0.01 ms buckets up to 200 ms, and the slowest: percentiles of any number of
// frames in fixed memory.
class FrameTimes {
  public:
    void Add(double _ms);
    // The time under which _share (0 to 1) of the frames took; 0 without frames.
    double Percentile(double _share) const;
    double Max() const { return m_max; }
    int64_t Count() const { return m_count; }

  private:
    static constexpr int kBuckets = 20000;
    static constexpr double kBucketMs = 0.01;
    std::array<int64_t, kBuckets + 1> m_buckets{};
    int64_t m_count = 0;
    double m_max = 0.0;
};

struct LevelRecord {
    int32_t level = 0;
    std::vector<float> scores;
    int32_t coins = 0;
    double gameSeconds = 0.0;
    double realSeconds = 0.0;
    double rssMB = 0.0;
};

// What a run adds up to. Its JSON keys are a contract for scripts (see the README).
struct Summary {
    int32_t levels = 0;
    int32_t customersDone = 0;
    int32_t customersLost = 0;
    int32_t customersPerfect = 0;
    int32_t restarts = 0;
    int32_t secondChances = 0;
    int32_t videos = 0;
    int64_t moneyStart = 0;
    int64_t moneyEnd = 0;
    int64_t payments = 0;
    int64_t photoBonus = 0;
    int64_t videoCoins = 0;
    int64_t pig = 0;
    int64_t spent = 0;
    int64_t frames = 0;
    double gameSeconds = 0.0;
    double realSeconds = 0.0;
    FrameTimes frameMs;
    int64_t errors = 0;
    int64_t warnings = 0;
    std::map<std::string, int32_t> screens;
    std::vector<LevelRecord> perLevel;

    // Whether the money at the end is the start plus every gain less the purchases.
    bool AddsUp() const;
    std::string ToJson() const;
};

// Writes the summary; false (after one error line) when the file cannot be written.
bool WriteSummary(const Summary& _summary, const std::string& _path);

}  // namespace Autoplay
