/*
 * Turns the JSON level catalogue into loops, steps and weighted candidates, then answers which
 * level asset belongs to a level number. Loading goes from the pool file through PoolReader to
 * LoadLevel, and an unusable entry is logged instead of stopping the load. A lookup passes from
 * pool to loop to step: the loop is chosen by its first level, the step by a remainder, the
 * candidate by a seeded draw. Lookups hand out raw pointers, which the pool's shared pointers keep
 * valid.
 */
#include "game/level_pool.h"

#include <filesystem>
#include <map>

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "engine/random/seeded_random.h"
#include "framework/core/json_file.h"
#include "game/data_reader.h"
#include "game/default_level.h"
#include "game/tutorial_level.h"

namespace Games::Levels {
namespace {

using Json = Engine::OrderedJson;

void Warn(const std::string& _source, const std::string& _field, const std::string& _what) {
    Engine::Log::Warning(_source + ": \"" + _field + "\" " + _what);
}

// Template paths of a level, each checked to be a file of the data folder.
std::vector<std::string> ReadTemplates(const Json& _json, const std::string& _source) {
    std::vector<std::string> out;
    auto it = _json.find("characters");
    // No warning here: the caller reports an empty list, whether the field was missing or every
    // entry was dropped.
    if (it == _json.end())
        return out;
    if (!it->is_array()) {
        Warn(_source, "characters", "should be a list of customer template paths");
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string field = "characters[" + std::to_string(i) + "]";
        if (!(*it)[i].is_string()) {
            Warn(_source, field, "should be a customer template path");
            continue;
        }
        std::string why;
        std::string path = ResolveDataPath((*it)[i].get<std::string>(), &why);
        if (path.empty()) {
            Warn(_source, field, why + "; it is left out");
            continue;
        }
        out.push_back(path);
    }
    return out;
}

// Lives for one catalogue load. Its cache goes with it, while the levels live on through the
// shared pointers placed in the pool.
class PoolReader {
  public:
    explicit PoolReader(std::string _source) : source(std::move(_source)) {}

    // The same file named twice is the same asset.
    std::shared_ptr<const Levels::Level> ReadLevel(const Json& _json, const std::string& _field) {
        if (!_json.is_string()) {
            Warn(source, _field, "should be a level path");
            return nullptr;
        }
        std::string why;
        std::string path = ResolveDataPath(_json.get<std::string>(), &why);
        if (path.empty()) {
            Warn(source, _field, why);
            return nullptr;
        }
        // The key is the normalised path, so two spellings of one file share an entry. A failed
        // load is stored as null too, so a broken level named ten times is read and reported once.
        auto it = levels.find(path);
        if (it == levels.end())
            it = levels.emplace(path, LoadLevel(path)).first;
        return it->second;
    }

    // Returns a step even when no candidate survives. The empty step keeps its place in the loop,
    // so the steps after it still fall on the same level numbers.
    LevelPool::Step Step(const Json& _json, const std::string& _field) {
        LevelPool::Step step;
        auto it = _json.is_object() ? _json.find("levels") : _json.end();
        if (it == _json.end() || !it->is_array()) {
            Warn(source, _field + ".levels", "should be a list of {\"weight\", \"level\"}");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& candidate = (*it)[i];
                const std::string field = _field + ".levels[" + std::to_string(i) + "]";
                if (!candidate.is_object() || !candidate.contains("level")) {
                    Warn(source, field, "should be {\"weight\", \"level\"}");
                    continue;
                }
                LevelPool::LevelDistribution distribution;
                DataReader(candidate, source + ": " + field).Read("weight", distribution.weight);
                // Written as a negated comparison so that NaN is caught along with negative
                // numbers; either would spoil the running sums in GetLevel.
                if (!(distribution.weight >= 0.0f)) {
                    Warn(source, field + ".weight", "should not be negative; 0 is used");
                    distribution.weight = 0.0f;
                }
                distribution.level = ReadLevel(candidate["level"], field + ".level");
                if (distribution.level)
                    step.levels.push_back(std::move(distribution));
            }
        }
        if (step.levels.empty())
            Warn(source, _field, "has no level to give");
        return step;
    }

    LevelPool::Loop Loop(const Json& _json, const std::string& _field) {
        LevelPool::Loop loop;
        if (!_json.is_object()) {
            Warn(source, _field, "should be {\"levelMin\", \"steps\"}");
            return loop;
        }
        DataReader(_json, source + ": " + _field).Read("levelMin", loop.levelMin);
        auto it = _json.find("steps");
        if (it != _json.end() && it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i)
                loop.steps.push_back(Step((*it)[i], _field + ".steps[" + std::to_string(i) + "]"));
        }
        if (loop.steps.empty())
            Warn(source, _field + ".steps", "should hold at least one step");
        return loop;
    }

    std::string source;
    std::map<std::string, std::shared_ptr<const Levels::Level>> levels;
};

}  // namespace

// On success the result is normalised, so "levels/x/../a.json" gives "levels/a.json", and _why is
// left untouched. _why may be null when the caller does not want the reason.
std::string ResolveDataPath(const std::string& _path, std::string* _why) {
    std::string why;
    if (!Engine::Paths::ResolveData(_path, nullptr, &why)) {
        if (_why)
            *_why =
                "names " + _path + ", which is not a path inside the data folder (it " + why + ")";
        return {};
    }
    if (!Engine::Files::Exists(Engine::Paths::Data(_path))) {
        if (_why)
            *_why = "names " + _path + ", which is not in the data folder";
        return {};
    }
    return std::filesystem::path(_path).lexically_normal().generic_string();
}

std::shared_ptr<const Level> LoadLevel(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return nullptr;
    std::string type = "Default";
    DataReader fields(*json, _dataPath);
    fields.Read("type", type);
    std::shared_ptr<Common> level;
    if (type == "Default") {
        auto ordinary = std::make_shared<Default>();
        ordinary->characters = ReadTemplates(*json, _dataPath);
        // A level without templates is still returned; only an unreadable file or an unknown type
        // gives null.
        if (ordinary->characters.empty())
            Warn(_dataPath, "characters", "names no customer template");
        level = ordinary;
    } else if (type == "Tutorial") {
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->characters = ReadTemplates(*json, _dataPath);
        if (tutorial->characters.empty())
            Warn(_dataPath, "characters", "names no customer template");
        level = tutorial;
    } else {
        Warn(_dataPath, "type", "should be \"Default\" or \"Tutorial\", not \"" + type + "\"");
        return nullptr;
    }
    // Starts from the value the level class sets itself, which also stays in force when the file
    // asks for less than 1.
    int32_t count = level->numberOfCharacterToDo;
    fields.Read("numberOfCharacterToDo", count);
    if (count < 1) {
        Warn(_dataPath, "numberOfCharacterToDo",
             "should be 1 or more; " + std::to_string(level->numberOfCharacterToDo) + " is used");
    } else {
        level->numberOfCharacterToDo = count;
    }
    return level;
}

// The result is never null, but its defaultlevel can be, so callers of GetLevel must be ready for
// null.
std::unique_ptr<LevelPool> LevelPool::Load(const std::string& _dataPath) {
    auto pool = std::make_unique<LevelPool>();
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return pool;
    PoolReader reader(_dataPath);
    if (json->contains("defaultlevel")) {
        pool->defaultlevel = reader.ReadLevel((*json)["defaultlevel"], "defaultlevel");
    } else {
        Warn(_dataPath, "defaultlevel", "is missing");
    }
    auto it = json->find("loops");
    if (it != json->end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i)
            pool->loops.push_back(reader.Loop((*it)[i], "loops[" + std::to_string(i) + "]"));
    } else if (it != json->end()) {
        Warn(_dataPath, "loops", "should be a list of loops");
    }
    return pool;
}

const Level* LevelPool::Step::GetLevel(int32_t _index) const {
    if (levels.empty())
        return nullptr;
    // Seeding with the level number alone makes the draw repeatable: asking again for the same
    // number, in any session, gives the same candidate as long as the weights and their order stay
    // the same.
    Engine::SeededRandom generator(static_cast<uint32_t>(_index));
    const float r = generator.NextFloat();
    float total = 0.0f;
    for (const LevelDistribution& candidate : levels)
        total += candidate.weight;
    // Picks the first candidate whose running sum reaches the target. With weights 1 and 3 and a
    // draw of 0.5 the target is 2: the sum 1 falls short, 4 reaches it, so the second is taken.
    // With all weights 0 the target is 0 and the first candidate matches at once.
    const double target = static_cast<double>(r) * static_cast<double>(total);
    float sum = 0.0f;
    for (const LevelDistribution& candidate : levels) {
        sum += candidate.weight;
        if (target <= static_cast<double>(sum))
            return candidate.level.get();
    }
    return levels.front().level.get();
}

const Level* LevelPool::Loop::GetLevel(int32_t _index) const {
    if (steps.empty())
        return nullptr;
    const int32_t count = static_cast<int32_t>(steps.size());
    // _index must not be below levelMin, or the remainder could be negative and index outside the
    // list; LevelPool::GetLevel skips such loops beforehand. With levelMin 10 and 3 steps, level
    // 14 gives 4 % 3 = 1, the second step.
    int32_t position = (_index - levelMin) % count;
    return steps[static_cast<size_t>(position)].GetLevel(_index);
}

const Level* LevelPool::GetLevel(int32_t _index) const {
    // Searches from the back, so list order decides and not the largest levelMin: loops must be
    // listed by rising levelMin. With loops from 0 and 20, level 25 takes the second and level 19
    // the first. A chosen loop that gives nothing leads to the default level, not to an earlier
    // loop.
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
        if (it->levelMin > _index)
            continue;
        if (const Level* level = it->GetLevel(_index))
            return level;
        Engine::Log::Error("The level loop from level " + std::to_string(it->levelMin) +
                           " has no level to give for level " + std::to_string(_index) +
                           ": the default level is played");
        return defaultlevel.get();
    }
    return defaultlevel.get();
}

}  // namespace Games::Levels
