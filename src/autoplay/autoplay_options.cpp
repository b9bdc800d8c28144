/*
 * Declares the built-in player's command-line options, checks them and turns them into an Options.
 * A value is checked by the function registered with its option, and CheckOptions then looks at
 * the combination. ReadOptions converts without checking again, so it relies on both having
 * passed.
 */
#include "autoplay/autoplay_options.h"

#include <cstdlib>

#include "engine/app/options.h"

namespace Autoplay {

// Empty means accepted. The whole text must be a number: "0.5x" stops at the x and is refused.
std::string CheckSkill(const std::string& _value) {
    char* end = nullptr;
    const float f = std::strtof(_value.c_str(), &end);
    // The range test is negated so that "nan", which strtof accepts, is refused too: its
    // comparisons are all false.
    if (_value.empty() || *end != '\0' || !(f >= 0.0f && f <= 1.0f))
        return "expected a number from 0 to 1";
    return {};
}

std::string CheckChoices(const std::string& _value) {
    if (_value == "yes" || _value == "no" || _value == "random")
        return {};
    return "expected yes, no or random";
}

void AddOptions(Engine::CommandLine& _cl) {
    _cl.Add({"--autoplay", "", "a built-in player plays the game (ends a headless run)", nullptr});
    _cl.Add({"--levels", "N", "with --autoplay: levels to finish before the run ends (default 5)",
             [](const std::string& _v) { return Engine::CommandLine::CheckInt(_v, 1, 1000000); }});
    _cl.Add({"--fast", "", "with --autoplay in a window: step a fixed 1/60 s without waiting",
             nullptr});
    _cl.Add({"--skill", "S",
             "with --autoplay: 1 cuts perfectly, lower strays onto strands to keep (0 to 1)",
             CheckSkill});
    _cl.Add({"--bot-choices", "yes|no|random",
             "with --autoplay: how offers are answered (default random)", CheckChoices});
    _cl.Add({"--summary", "FILE", "with --autoplay: write the run's figures to FILE as JSON",
             Engine::CommandLine::CheckPath});
    // --summary is not marked: it names where the figures go and does not steer the bot's play.
    for (const char* name : {"--autoplay", "--levels", "--fast", "--skill", "--bot-choices"})
        _cl.MarkRecorded(name);
}

std::string CheckOptions(const Engine::CommandLine& _cl) {
    if (_cl.Has("--autoplay")) {
        for (const char* other : {"--gallery", "--menu", "--customer", "--sandbox"}) {
            if (_cl.Has(other))
                return std::string("--autoplay and ") + other + " cannot be combined: choose one";
        }
        return {};
    }
    // Reports the first such option in this order, even when several were given.
    for (const char* name : {"--levels", "--fast", "--skill", "--bot-choices", "--summary"}) {
        if (_cl.Has(name))
            return std::string(name) + " needs --autoplay";
    }
    return {};
}

Options ReadOptions(const Engine::CommandLine& _cl) {
    Options o;
    o.enabled = _cl.Has("--autoplay");
    o.levels = _cl.IntValue("--levels", 5);
    o.fast = _cl.Has("--fast");
    if (_cl.Has("--skill"))
        o.skill = std::strtof(_cl.Value("--skill").c_str(), nullptr);
    const std::string choices = _cl.Value("--bot-choices", "random");
    o.choices = choices == "yes" ? Choices::Yes : choices == "no" ? Choices::No : Choices::Random;
    o.summary = _cl.Value("--summary");
    // --seed is not among the options added above. Text that is not a number gives 0 here.
    o.seed = static_cast<uint32_t>(std::strtoul(_cl.Value("--seed", "1").c_str(), nullptr, 10));
    return o;
}

}  // namespace Autoplay
