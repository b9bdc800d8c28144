#pragma once

#include <functional>
#include <string>

#include "characters/character_template.h"

namespace Games {
class Character;
}

namespace Games::Previews {

// --customer NAME: one generated customer in the chair of the game scene, optionally with a
// share of its strands to cut already cut; with a screenshot path the frame is written once
// the mood has settled and the run ends.
struct CustomerPreview {
    std::string name;
    float cutFraction = 0.0f;
    std::string screenshot;
    // Runs once the customer is seated (and cut), instead of the screenshot: a menu preview
    // opens over the customer from here.
    std::function<void()> whenSeated;
};

// "" when _name is an authored customer, else the message naming the known ones.
std::string CheckCustomerName(const std::string& _name);
void StartCustomerPreview(const CustomerPreview& _preview);

// Cuts the first round(_fraction × count) strands to cut, from the top of the head down (ties
// left to right), as a pass of the tool would. Returns how many were cut.
int CutFraction(Character& _character, float _fraction);

}  // namespace Games::Previews
