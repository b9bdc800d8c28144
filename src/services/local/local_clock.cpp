/*
 * Supplies the current time, the distance between two times and a text form with milliseconds. Now
 * asks the source given to SetSource, or the system clock when there is none. An engine reset
 * removes the source, which brings the system clock back.
 */
#include "services/local/local_clock.h"

#include <cstdio>
#include <ctime>

#include "engine/core/reset.h"

namespace Vantor::Local::LocalClock {
namespace {

std::function<TimePoint()>& Source() {
    static std::function<TimePoint()> source;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::LocalClock", [] { Source() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}

}  // namespace

TimePoint Now() {
    auto& source = Source();
    return source ? source() : std::chrono::system_clock::now();
}

void SetSource(std::function<TimePoint()> _source) {
    Source() = std::move(_source);
}

double SecondsBetween(TimePoint _from, TimePoint _to) {
    return std::chrono::duration<double>(_to - _from).count();
}

std::string Format(TimePoint _time) {
    auto sinceEpoch = _time.time_since_epoch();
    // floor, not a truncating cast, keeps the remainder positive for times before 1970: -0.25 s
    // gives second -1 and 750 ms, where truncation would give 0 and -250.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count());
    std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  millis);
    return text;
}

}  // namespace Vantor::Local::LocalClock
