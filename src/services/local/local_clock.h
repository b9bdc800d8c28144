#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Vantor::Local {

// The machine's local date and time, as the outside services read it. Tests put their own
// source in (cleared by Engine::ResetAll()).
namespace LocalClock {
using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
void SetSource(std::function<TimePoint()> _source);
// Seconds from _from to _to, with fractions.
double SecondsBetween(TimePoint _from, TimePoint _to);
// "2026-12-24T13:41:02.125" in local time.
std::string Format(TimePoint _time);
}  // namespace LocalClock

}  // namespace Vantor::Local
