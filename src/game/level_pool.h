#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/level.h"

namespace Games::Levels {

// The level catalogue: it maps a level number to a level asset through loops of steps with
// weighted candidates, the same for every player.
class LevelPool {
  public:
    static constexpr const char* kAssetPath = "levels/LevelPool.json";

    struct LevelDistribution {
        float weight = 1.0f;
        std::shared_ptr<const Level> level;

        float Weight() const { return weight; }
        const Level* GetLevel() const { return level.get(); }
    };
    struct Step {
        std::vector<LevelDistribution> levels;

        // A candidate by weight, drawn from a generator seeded with _index; the first one
        // when none qualifies or all weights are 0. None without candidates.
        const Level* GetLevel(int32_t _index) const;
    };
    struct Loop {
        int32_t levelMin = 0;
        std::vector<Step> steps;

        int32_t LevelMin() const { return levelMin; }
        // The steps repeat in order from levelMin. None without steps.
        const Level* GetLevel(int32_t _index) const;
    };

    std::shared_ptr<const Level> defaultlevel;
    std::vector<Loop> loops;

    // The level asset for level number _index: the last loop that has begun by then, or the
    // default level when none has (or the loop cannot give one, which is logged).
    const Level* GetLevel(int32_t _index) const;

    // Reads the catalogue and every level it names. What cannot be used is logged with its
    // file and field and left out; a catalogue that cannot be read at all is an empty one.
    static std::unique_ptr<LevelPool> Load(const std::string& _dataPath = kAssetPath);
};

// Reads one level asset: {"type": "Default" | "Tutorial", "numberOfCharacterToDo": 5,
// "characters": ["characters/ordinary.json", …]}. None when it cannot be read.
std::shared_ptr<const Level> LoadLevel(const std::string& _dataPath);

// A data path named by authored data, refused (empty, with the reason in _why) when it would
// leave the data folder or names no file there.
std::string ResolveDataPath(const std::string& _path, std::string* _why);

}  // namespace Games::Levels
