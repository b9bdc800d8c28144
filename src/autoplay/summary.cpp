/*
 * Collects frame times and turns the figures of an autoplay run into a JSON report on disk. Add
 * sorts each time into a histogram, and Percentile walks it without needing the single samples.
 * ToJson reads those percentiles beside the plain totals and the level records, and WriteSummary
 * saves the text.
 */
#include "autoplay/summary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/log/log.h"

namespace Autoplay {
namespace {

// Figures to three decimals: a summary is read by people and compared by scripts.
double Rounded(double _value) {
    return std::round(_value * 1000.0) / 1000.0;
}

}  // namespace

void FrameTimes::Add(double _ms) {
    // Written as a negation so that NaN, which fails the comparison, also becomes 0 instead of
    // reaching the integer cast.
    if (!(_ms >= 0.0))
        _ms = 0.0;
    // Capped before the cast: 250 ms gives 25000, held to 20000, the extra last bucket for times
    // beyond the range.
    const auto bucket =
        static_cast<size_t>(std::min(_ms / kBucketMs, static_cast<double>(kBuckets)));
    ++m_buckets[bucket];
    ++m_count;
    m_max = std::max(m_max, _ms);
}

double FrameTimes::Percentile(double _share) const {
    if (m_count == 0)
        return 0.0;
    // The place of the wanted frame in sorted order: a share of 0.99 over 150 frames gives 148.5,
    // so the 149th.
    const auto rank = static_cast<int64_t>(std::ceil(std::clamp(_share, 0.0, 1.0) * m_count));
    int64_t seen = 0;
    for (size_t i = 0; i < m_buckets.size(); ++i) {
        seen += m_buckets[i];
        // Rank 0 would be met by an empty first bucket, hence at least 1. The answer is the
        // bucket's upper edge, never above the slowest frame.
        if (seen >= std::max<int64_t>(rank, 1))
            return i == kBuckets ? m_max : std::min((i + 1) * kBucketMs, m_max);
    }
    return m_max;
}

bool Summary::AddsUp() const {
    return moneyEnd == moneyStart + payments + photoBonus + videoCoins + pig - spent;
}

std::string Summary::ToJson() const {
    nlohmann::ordered_json j;
    j["levels"] = levels;
    j["customers"] = {
        {"done", customersDone}, {"lost", customersLost}, {"perfect", customersPerfect}};
    j["restarts"] = restarts;
    j["secondChances"] = secondChances;
    j["videos"] = videos;
    j["money"] = {{"start", moneyStart},  {"end", moneyEnd},
                  {"payments", payments}, {"photoBonus", photoBonus},
                  {"videos", videoCoins}, {"pig", pig},
                  {"spent", spent}};
    j["frames"] = frames;
    j["gameSeconds"] = Rounded(gameSeconds);
    j["realSeconds"] = Rounded(realSeconds);
    j["frameMs"] = {{"p50", Rounded(frameMs.Percentile(0.5))},
                    {"p99", Rounded(frameMs.Percentile(0.99))},
                    {"max", Rounded(frameMs.Max())}};
    j["errors"] = errors;
    j["warnings"] = warnings;
    // Made an object explicitly, so that a run without screens writes {} and not null.
    nlohmann::ordered_json screenCounts = nlohmann::ordered_json::object();
    for (const auto& [name, count] : screens)
        screenCounts[name] = count;
    j["screens"] = screenCounts;
    nlohmann::ordered_json levelsJson = nlohmann::ordered_json::array();
    for (const LevelRecord& r : perLevel) {
        nlohmann::ordered_json scores = nlohmann::ordered_json::array();
        for (float s : r.scores)
            scores.push_back(Rounded(s));
        levelsJson.push_back({{"level", r.level},
                              {"scores", scores},
                              {"coins", r.coins},
                              {"gameSeconds", Rounded(r.gameSeconds)},
                              {"realSeconds", Rounded(r.realSeconds)},
                              {"rssMB", Rounded(r.rssMB)}});
    }
    j["perLevel"] = levelsJson;
    // Invalid UTF-8, in a screen name for instance, is replaced; the default handler would throw.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteSummary(const Summary& _summary, const std::string& _path) {
    if (Engine::Files::WriteAtomic(_path, _summary.ToJson()))
        return true;
    Engine::Log::Error("The autoplay summary could not be written to " + _path);
    return false;
}

}  // namespace Autoplay
