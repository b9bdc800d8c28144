#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class CommandLine;
}

namespace Autoplay {

// How the bot answers the screens' offers.
enum class Choices { Yes, No, Random };

struct Options {
    bool enabled = false;
    int levels = 5;
    bool fast = false;
    // 1: every customer perfect; lower: strays onto strands to keep more often.
    float skill = 1.0f;
    Choices choices = Choices::Random;
    std::string summary;
    uint32_t seed = 1;
};

// The bot's options, added to the game's command line.
void AddOptions(Engine::CommandLine& _cl);
// What is wrong with the combination given (an autoplay option without --autoplay), or empty.
std::string CheckOptions(const Engine::CommandLine& _cl);
Options ReadOptions(const Engine::CommandLine& _cl);

// Value checks, also used by the tests.
std::string CheckSkill(const std::string& _value);
std::string CheckChoices(const std::string& _value);

}  // namespace Autoplay
