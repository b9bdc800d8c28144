#pragma once

#include "autoplay/autoplay_options.h"
#include "autoplay/summary.h"

namespace Autoplay {

// Starts the built-in player for this run: it cuts the customers and answers the screens
// through injected fingers, counts what happens, and ends the run once _options.levels levels
// are done, or after one error line when it is stuck. _observeOnly (a replay, whose recorded
// fingers play the game): it only counts and writes the summary.
void Start(const Options& _options, bool _observeOnly);
bool Running();
// The figures so far.
const Summary* Current();
// Writes the summary (once) and stops the bot; the run's exit status is 1 when an error was
// logged or the bot got stuck.
void Finish();

}  // namespace Autoplay
