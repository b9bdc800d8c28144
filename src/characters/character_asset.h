#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_template.h"
#include "characters/hair_pattern.h"
#include "characters/hat.h"
#include "characters/mood_sprites.h"

namespace Games::CharacterAssets {

// The folder of the customer templates in the data folder; a template's name is its file name
// without ".json" ("characters/ordinary.json" is "ordinary").
inline constexpr const char* kFolder = "characters";

// Every customer asset is decoded here, from JSON files in the data folder named by their data
// path ("characters/ordinary.json"). Sprites are given as a data path ("art/….png": pivot at
// the centre, 100 px a unit) or as {"path", "pivot": [x, y], "pixelsPerUnit"}. Anything that
// cannot be read is logged with its file and field; the asset then goes without it (a part
// list without that sprite, a template without that hat …), or, for a template that cannot be
// read at all, is nothing.
std::optional<CharacterTemplate> LoadCharacter(const std::string& _dataPath);
// {"sad3" … "happy3": sprite} and, for an eye set, "closed".
std::shared_ptr<const Default> LoadMoodSet(const std::string& _dataPath);
std::shared_ptr<const Eye> LoadEyeSet(const std::string& _dataPath);
// {"image", "pixelsPerUnit", "position": [x, y], "hatAnchors": [{"position", "rotation"}],
//  "tutoManager": {"steps": […]}} (the tutorial program: its format is beside its reader).
std::optional<HairPatternData> LoadHairPattern(const std::string& _dataPath);
// {"sprite", "colliders": [{"offset", "radius"}], "flyDirection", "flyDistance", "flyRotation",
//  "flyDuration", "trailColor", "trailWidth"}.
std::shared_ptr<const HatTemplate> LoadHat(const std::string& _dataPath);

// The data path of a template by its name, and the names of every authored template, sorted.
std::string PathOf(const std::string& _name);
std::vector<std::string> AuthoredNames();

}  // namespace Games::CharacterAssets
