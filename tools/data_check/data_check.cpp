/*
 * Goes through the game's data files and returns what is wrong with them as readable lines,
 * carrying on after a problem so that one pass reports as much as possible. Run is the whole pass:
 * settings, levels, customer templates, hair patterns, VIPs, shop tools, backdrops and screens, in
 * that order. Code inside a Logged call reports by writing a warning, which also picks up what the
 * loaders log; code outside adds to the list directly. Template data gathered early, such as the
 * set of VIPs, is compared with the VIP list and the shop later.
 */
#include "data_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "characters/character_asset.h"
#include "characters/salon_scenery.h"
#include "cutters/cutter_template.h"
#include "economy/vip_photos.h"
#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "framework/core/json_file.h"
#include "game/setting.h"
#include "screens/outcome_data.h"
#include "screens/picture.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

#include "game/default_level.h"
#include "game/level_pool.h"
#include "game/tutorial_level.h"

namespace DataCheck {
namespace {

namespace fs = std::filesystem;

// Warnings and errors logged while _run runs become problems, prefixed by _what.
template <class F>
void Logged(const std::string& _what, std::vector<std::string>& _problems, F&& _run) {
    // The capture lives for this call and is read once _run has returned. Messages are worded to
    // follow the prefix: "has no flash curve" under "screens/picture.json" becomes
    // "screens/picture.json: has no flash curve".
    Engine::LogCapture log;
    _run();
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Info)
            _problems.push_back(_what + ": " + entry.message);
    }
}

// A PNG file with the colour type of its header; -1 when it is none.
int PngColourType(const std::string& _file) {
    // The colour type is the 26th byte: 8 of signature, 8 of chunk length and type, 4 of width, 4
    // of height, 1 of bit depth, then the type at index 25. A shorter file fails the read and
    // counts as no PNG.
    std::ifstream in(_file, std::ios::binary);
    unsigned char header[26] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return -1;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Just the signature and this one byte are looked at, so CheckPatternImage still has to decode
    // the file.
    return std::equal(signature, signature + 8, header) ? header[25] : -1;
}

// Colour type 6 in the PNG header is RGBA.
bool IsRgbaPng(const std::string& _file) {
    return PngColourType(_file) == 6;
}

// Every pattern file a template names, by data path.
std::set<std::string> PatternFiles(const std::string& _template) {
    // A set, so a pattern named twice is returned once. Entries that are no string or do not
    // resolve to a data path are left out.
    std::set<std::string> out;
    if (!Engine::Paths::ResolveData(_template))
        return out;  // the template check named it already
    auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_template));
    if (!json || !json->is_object())
        return out;
    if (json->contains("hairPatterns") && (*json)["hairPatterns"].is_array()) {
        for (const auto& p : (*json)["hairPatterns"])
            if (p.is_string() && Engine::Paths::ResolveData(p.get<std::string>()))
                out.insert(p.get<std::string>());
    }
    if (json->contains("beardPattern") && (*json)["beardPattern"].is_string() &&
        Engine::Paths::ResolveData((*json)["beardPattern"].get<std::string>()))
        out.insert((*json)["beardPattern"].get<std::string>());
    return out;
}

// Gives an empty string when the pattern has no usable image path, which Run takes as a sign to
// skip it.
std::string ImageOf(const std::string& _pattern) {
    auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_pattern));
    if (json && json->is_object() && json->contains("image") && (*json)["image"].is_string() &&
        Engine::Paths::ResolveData((*json)["image"].get<std::string>()))
        return (*json)["image"].get<std::string>();
    return {};
}

// The skin files a template names: its skin part lists, and the tutorial arm of its props.
std::vector<std::string> SkinFiles(const std::string& _template) {
    // Repeated files stay in the list; CheckCast reduces them to their tones.
    std::vector<std::string> out;
    auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_template));
    if (!json || !json->is_object())
        return out;
    for (const char* list : {"torsos", "cranes", "faces", "arms", "hands"}) {
        if (!json->contains(list) || !(*json)[list].is_array())
            continue;
        // A part is written either as a plain path or as an object with a "path"; other forms are
        // passed over.
        for (const auto& p : (*json)[list]) {
            if (p.is_string())
                out.push_back(p.get<std::string>());
            else if (p.is_object() && p.contains("path") && p["path"].is_string())
                out.push_back(p["path"].get<std::string>());
        }
    }
    // "props" is itself the path of a second JSON file, and the arm lies there under tutoArm, arm,
    // path. Each level is tested before it is entered, because a const JSON value must not be
    // indexed with a key it lacks.
    if (json->contains("props") && (*json)["props"].is_string()) {
        auto props = Vesk::ReadJsonFile(Engine::Paths::Data((*json)["props"].get<std::string>()));
        if (props && props->is_object() && props->contains("tutoArm")) {
            const auto& arm = (*props)["tutoArm"];
            if (arm.is_object() && arm.contains("arm") && arm["arm"].is_object() &&
                arm["arm"].contains("path") && arm["arm"]["path"].is_string())
                out.push_back(arm["arm"]["path"].get<std::string>());
        }
    }
    return out;
}

// An empty result is not one of the tiers CheckCast knows, so a pattern without a tier is reported
// there.
std::string TierOf(const std::string& _pattern) {
    auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_pattern));
    if (json && json->is_object() && json->contains("tier") && (*json)["tier"].is_string())
        return (*json)["tier"].get<std::string>();
    return {};
}

// "art/characters/face_round_tan.png" -> "tan"
std::string ToneOf(const std::string& _file) {
    const std::string stem = fs::path(_file).stem().string();
    // The last underscore counts, so a name may have several parts before the tone. Without one
    // the whole stem is the tone: "tan.png" gives "tan".
    const size_t underscore = stem.rfind('_');
    return underscore == std::string::npos ? stem : stem.substr(underscore + 1);
}

// The path has to resolve before Data is asked for it; the order of the two tests matters.
bool InData(const std::string& _path) {
    return Engine::Paths::ResolveData(_path) && Engine::Files::Exists(Engine::Paths::Data(_path));
}

// Walks the part tree depth first, a parent before its children, and appends to _out without
// clearing it. Parts without a sprite are skipped, but their children are still visited.
void CollectSprites(const std::vector<Games::CutterPartData>& _parts,
                    std::vector<std::string>& _out) {
    for (const Games::CutterPartData& part : _parts) {
        if (!part.sprite.empty())
            _out.push_back(part.sprite);
        CollectSprites(part.children, _out);
    }
}

// Reports by logging, so it has to be called inside Logged for its warnings to become problems.
void CheckToolTemplate(const std::string& _path) {
    const Games::CutterTemplate* tool = Games::CutterTemplate::Load(_path);
    if (!tool)
        return;  // Load said why
    const Games::CutterData& data = tool->Data();
    std::vector<std::string> sprites;
    CollectSprites(data.parts, sprites);
    // Tested before the particle sprites are added: a tool with nothing but particle sprites still
    // has no body to show.
    if (sprites.empty())
        Engine::Log::Warning("has no sprite to show");
    for (const Games::CutterParticlesData* p : {&data.particles, &data.particlesExplode}) {
        if (p->present && !p->sprite.empty())
            sprites.push_back(p->sprite);
    }
    for (const std::string& sprite : sprites) {
        if (!InData(sprite))
            Engine::Log::Warning("names the sprite \"" + sprite +
                                 "\", which is not in the data folder");
    }
}

}  // namespace

// Works in two directions: from the shop's tool items to their templates and sprites, then from
// the files in the cutters folder back to the items. The set of used paths links the two.
std::vector<std::string> CheckTools(const std::string& _shopAsset) {
    std::vector<std::string> problems;
    std::set<std::string> used;
    Logged(_shopAsset, problems, [&] {
        auto shop = Shops::LoadShop(_shopAsset);
        Shops::Selectable* tools = nullptr;
        for (const auto& category : shop->Categories()) {
            // The first Selectable category is taken as the tools; later ones are not looked at.
            if (!tools)
                tools = dynamic_cast<Shops::Selectable*>(category.get());
        }
        if (!tools) {
            Engine::Log::Warning("has no tool category (a Selectable of tool items)");
            return;
        }
        Shops::Item* fallback = tools->SelectedItemDefault();
        // A cast of null gives null, so a missing default and a default of another kind both end
        // up here. The unlock test then has a real item to work with.
        if (!dynamic_cast<Shops::ItemCutter*>(fallback)) {
            Engine::Log::Warning("the tool category has no default tool item");
        } else if (!fallback->m_isUnlockedDefault) {
            Engine::Log::Warning("the default tool " + fallback->ID() +
                                 " is not unlocked from the start");
        }
        for (const auto& group : tools->Groups()) {
            for (const auto& item : group->Items()) {
                auto* tool = dynamic_cast<Shops::ItemCutter*>(item.get());
                if (!tool)
                    continue;
                if (!InData(tool->Sprite()))
                    Engine::Log::Warning("tool item " + tool->ID() + " names the icon \"" +
                                         tool->Sprite() + "\", which is not in the data folder");
                // Noted before the template is checked, so a broken template is reported as broken
                // and not also as unused.
                used.insert(tool->Cutter());
                // Problems of the template are gathered apart and logged again with the item's id.
                // A line then reads: shop file, "tool item" and id, template path, "has no sprite
                // to show". Two items that share a template each get their own line.
                std::vector<std::string> inner;
                Logged(tool->Cutter(), inner, [&] { CheckToolTemplate(tool->Cutter()); });
                for (const std::string& p : inner)
                    Engine::Log::Warning("tool item " + tool->ID() + ": " + p);
            }
        }
    });
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception. If the shop had no tool category, the used set is empty and each JSON file found
    // here is reported.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Engine::Paths::Data("cutters"), ec)) {
        if (entry.path().extension() != ".json")
            continue;
        // Built with a forward slash because it is compared as text with the path the shop item
        // gives.
        const std::string path = "cutters/" + entry.path().filename().string();
        if (!used.count(path))
            problems.push_back(path + " is used by no tool item of the shop");
    }
    return problems;
}

// Stops at the first of two obstacles, a wrong format or a failed decode, since the pixel counts
// would mean nothing then. After that the counts are independent, and one image can get several
// problems.
std::vector<std::string> CheckPatternImage(const std::string& _file, const std::string& _name) {
    std::vector<std::string> problems;
    if (!IsRgbaPng(_file)) {
        problems.push_back("Hair pattern " + _name + " is not an RGBA PNG: re-export it as RGBA");
        return problems;
    }
    Engine::Image image;
    if (!Engine::Render::Textures::DecodeFile(_file, image)) {
        problems.push_back("Hair pattern " + _name + " could not be decoded");
        return problems;
    }
    int soft = 0, undefined = 0, toCut = 0, toKeep = 0;
    for (const Engine::Color32& p : image.pixels) {
        // Counted before the skip below, so faint edge pixels that are not taken as hair are
        // reported as well.
        if (p.a != 0 && p.a != 255)
            ++soft;
        // Doubling keeps the half-way test in whole numbers: alpha 127 gives 254 and is skipped,
        // 128 gives 256 and counts as hair.
        if (p.a * 2 <= 255)
            continue;  // no hair here
        // Red alone decides. Values 0 to 12 are kept (12/255 is 0.047), 243 to 255 are cut
        // (243/255 is 0.953), and 13 to 242 are undefined.
        float red = p.r / 255.0f;
        if (red < 0.05f)
            ++toKeep;
        else if (red > 0.95f)
            ++toCut;
        else
            ++undefined;
    }
    if (soft > 0)
        problems.push_back("Hair pattern " + _name + " has " + std::to_string(soft) +
                           " half-transparent pixels: write it without antialiasing");
    if (undefined > 0)
        problems.push_back("Hair pattern " + _name + " has " + std::to_string(undefined) +
                           " hair pixels whose red is neither below 0.05 nor above 0.95 "
                           "(undefined strands): write it without antialiasing");
    // An image with no hair pixels at all gets both this problem and the next.
    if (toCut == 0)
        problems.push_back("Hair pattern " + _name + " has no strands to cut");
    if (toKeep == 0)
        problems.push_back("Hair pattern " + _name + " has no strands to keep");
    return problems;
}

std::vector<std::string> CheckLevels(const std::string& _poolAsset) {
    using Games::Levels::LevelPool;
    std::vector<std::string> problems;
    Logged(_poolAsset, problems, [&] {
        std::unique_ptr<LevelPool> pool = LevelPool::Load(_poolAsset);
        if (pool->loops.empty())
            Engine::Log::Warning("has no loops: every level would be the default level");
    });
    // Every level asset of the folder, also those the catalogue does not name yet.
    const std::string folder = fs::path(_poolAsset).parent_path().generic_string();
    std::error_code error;
    // Gathers the templates of all level files, so one that several levels name is loaded once in
    // the loop below.
    std::set<std::string> templates;
    for (const auto& entry : fs::directory_iterator(Engine::Paths::Data(folder), error)) {
        // The catalogue may lie in the same folder as the levels and must not be loaded as one of
        // them.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            folder + "/" + entry.path().filename().string() == _poolAsset)
            continue;
        const std::string path = folder + "/" + entry.path().filename().string();
        Logged(path, problems, [&] {
            auto level = Games::Levels::LoadLevel(path);
            // Casting a null level gives null, so a level that did not load adds no templates.
            if (auto* ordinary = dynamic_cast<const Games::Levels::Default*>(level.get()))
                templates.insert(ordinary->characters.begin(), ordinary->characters.end());
            if (auto* tutorial = dynamic_cast<const Games::Levels::Tutorial*>(level.get()))
                templates.insert(tutorial->characters.begin(), tutorial->characters.end());
        });
    }
    // Known only after the templates are loaded, which is why CheckSequence comes last.
    std::set<std::string> vips;
    for (const std::string& path : templates) {
        Logged(path, problems, [&] {
            auto character = Games::CharacterAssets::LoadCharacter(path);
            if (!character)
                Engine::Log::Warning("is named by a level but does not decode");
            else if (character->GetData().isVip)
                vips.insert(path);
        });
    }
    for (std::string& p : CheckSequence(_poolAsset, vips))
        problems.push_back(std::move(p));
    return problems;
}

// Plays through level numbers 1 to _levels as the pool hands them out and looks at who is seated.
// This finds repeats that depend on the level number and cannot be seen in a level file by itself.
std::vector<std::string> CheckSequence(const std::string& _poolAsset,
                                       const std::set<std::string>& _vips, int32_t _levels) {
    using namespace Games::Levels;
    std::vector<std::string> problems;
    std::unique_ptr<LevelPool> pool;
    {
        // The braces end the capture as soon as the pool is loaded; the pool is declared outside
        // them because the walk needs it.
        Engine::LogCapture quiet;  // CheckLevels names the catalogue's own mistakes
        pool = LevelPool::Load(_poolAsset);
    }
    // The pool may hand out the same level for several numbers. Its VIP names are then reported
    // once, while the seating is checked again each time because it depends on the number.
    std::set<const Level*> named;
    for (int32_t number = 1; number <= _levels; ++number) {
        const Level* level = pool->GetLevel(number);
        const std::string where = _poolAsset + ": " + Common::LevelName(number) + " (";
        if (dynamic_cast<const Tutorial*>(level)) {
            problems.push_back(where + "a tutorial) ends on no VIP");
            continue;
        }
        auto* ordinary = dynamic_cast<const Default*>(level);
        if (!ordinary || ordinary->characters.empty())
            continue;  // named by CheckLevels
        if (named.insert(level).second) {
            for (const std::string& path : ordinary->characters)
                if (_vips.count(path))
                    problems.push_back(where + "an ordinary place) names the VIP " + path +
                                       ": a VIP may come twice in a row or twice in a level");
        }
        // The last place is the VIP; the ordinary places before it must change face each time.
        std::string previous;
        // With four customers, places 0, 1 and 2 are compared and place 3 is left to the VIP. If
        // places 1 and 2 seat the same template, the message names "places 1 and 2".
        for (int32_t place = 0; place + 1 < ordinary->NumberOfCharacterToDo(); ++place) {
            std::string path = ordinary->GetCommonCharacter(number, place);
            if (path == previous)
                problems.push_back(where + "places " + std::to_string(place - 1) + " and " +
                                   std::to_string(place) + ") seats " + path +
                                   " twice in a row");
            previous = std::move(path);
        }
        // The loop above has nothing to compare in this case, so it needs its own test.
        if (ordinary->NumberOfCharacterToDo() < 2)
            problems.push_back(where + "one customer) has only its VIP");
    }
    return problems;
}

// Later steps use what earlier ones collect: templates give the patterns, the cast and the VIPs;
// the VIP list is compared with the templates, and the shop with both.
std::vector<std::string> Run() {
    std::vector<std::string> problems;
    // The tuning first: the pattern checks below lay out strands with it.
    Logged("Datas/Games.Setting.json", problems, [] { Games::Setting::Load(); });
    // The returned list lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (std::string& p : CheckLevels(Games::Levels::LevelPool::kAssetPath))
        problems.push_back(std::move(p));
    const std::vector<std::string> names = Games::CharacterAssets::AuthoredNames();
    if (names.empty())
        problems.push_back("No customer templates in " +
                           Engine::Paths::Data(Games::CharacterAssets::kFolder));

    // A pattern shared by several templates is collected here once, so its image is decoded and
    // reported once for that pattern.
    std::set<std::string> patterns;
    std::set<std::string> vipTemplates;
    std::vector<CastEntry> cast;
    for (const std::string& name : names) {
        const std::string path = Games::CharacterAssets::PathOf(name);
        Logged(path, problems, [&] {
            auto character = Games::CharacterAssets::LoadCharacter(path);
            // Leaves the lambda, not the loop: the patterns of a template that did not load are
            // still gathered below.
            if (!character)
                return;
            const Games::CharacterData& data = character->GetData();
            CastEntry entry;
            entry.path = path;
            entry.skinParts = SkinFiles(path);
            // Both are needed: a template with hats but a rate of 0 never has to have hat anchors.
            entry.wearsHats = !data.hats.empty() && data.hatRate > 0.0f;
            entry.isVip = data.isVip;
            entry.vipName = data.vipName;
            // Read a second time as raw JSON because the tier is looked up through the pattern's
            // file name. The pointer below goes into this value and is good as long as it lives.
            auto json = Vesk::ReadJsonFile(Engine::Paths::Data(path));
            const auto* files =
                json && json->contains("hairPatterns") && (*json)["hairPatterns"].is_array()
                    ? &(*json)["hairPatterns"]
                    : nullptr;
            for (size_t i = 0; i < data.hairPatterns.size(); ++i) {
                const Games::HairPatternData& pattern = data.hairPatterns[i];
                CastEntry::Pattern p;
                p.name = pattern.name;
                p.hasAnchor = !pattern.hatAnchors.empty();
                if (pattern.patternImage) {
                    const Engine::RectInt region = pattern.patternImage->Region();
                    p.width = region.width;
                    p.height = region.height;
                }
                // Entry i of the JSON list is taken as the source of loaded pattern i, so the two
                // lists have to be in the same order.
                if (files && i < files->size() && (*files)[i].is_string())
                    p.tier = TierOf((*files)[i].get<std::string>());
                entry.patterns.push_back(std::move(p));
            }
            cast.push_back(std::move(entry));
            if (data.isVip)
                vipTemplates.insert(path);
            if (data.hasHairRoot && data.hairPatterns.empty())
                Engine::Log::Warning("has a hair root without a usable pattern");
            // A tutorial head shows its cut with the finger: every pattern it may get needs a
            // program to play.
            for (const Games::HairPatternData& pattern : data.hairPatterns) {
                if (data.isTuto && (!pattern.tutoProgram || pattern.tutoProgram->steps.empty()))
                    Engine::Log::Warning("is a tutorial customer, but its hair pattern " +
                                         pattern.name +
                                         " has no \"tutoManager\" with steps: the finger would "
                                         "show nothing");
            }
        });
        for (const std::string& pattern : PatternFiles(path))
            patterns.insert(pattern);
    }
    // Waits for the full cast, because photo names are compared between customers.
    for (std::string& p : CheckCast(cast))
        problems.push_back(std::move(p));
    for (const std::string& pattern : patterns) {
        const std::string image = ImageOf(pattern);
        if (image.empty() || !Engine::Files::Exists(Engine::Paths::Data(image)))
            continue;  // the template check named it already
        for (std::string& p : CheckPatternImage(Engine::Paths::Data(image), image))
            problems.push_back(std::move(p));
    }

    // The VIP list and the shop's VIP category name the same VIPs.
    std::set<std::string> listed;
    Logged("Datas/Games.CharacterVipList.json", problems, [&] {
        auto json = Vesk::ReadJsonFile(Engine::Paths::Data("Datas/Games.CharacterVipList.json"));
        if (!json || !json->contains("_vips") || !(*json)["_vips"].is_array()) {
            Engine::Log::Warning("has no \"_vips\" list");
            return;
        }
        if ((*json)["_vips"].empty())
            Engine::Log::Warning("lists no VIP: every level would end on an ordinary customer");
        for (const auto& v : (*json)["_vips"]) {
            if (!v.is_string())
                continue;
            listed.insert(v.get<std::string>());
            if (!vipTemplates.count(v.get<std::string>()))
                Engine::Log::Warning("lists " + v.get<std::string>() +
                                     ", which is not a VIP template (isVip with a vipName)");
        }
    });
    // The other direction of the test above: that one finds listed paths that are no VIP template,
    // this one finds VIP templates that are not listed.
    for (const std::string& vip : vipTemplates) {
        if (!listed.count(vip))
            problems.push_back(vip + " is a VIP but not in Datas/Games.CharacterVipList.json");
    }
    // One set holds the templates on sale and the other the item ids, so two items may fail on the
    // id even when they sell different VIPs.
    std::set<std::string> sold, vipIds;
    Logged(Shops::kShopAsset, problems, [&] {
        auto shop = Shops::LoadShop();
        for (const auto& category : shop->Categories()) {
            // Categories that are not Poolable are passed over, and so are items of another kind
            // inside those that are.
            if (!dynamic_cast<Shops::Poolable*>(category.get()))
                continue;
            for (const auto& group : category->Groups()) {
                for (const auto& item : group->Items()) {
                    auto* vip = dynamic_cast<Shops::ItemVIP*>(item.get());
                    if (!vip)
                        continue;
                    sold.insert(vip->Character());
                    if (!vipIds.insert(vip->ID()).second)
                        Engine::Log::Warning("VIP item id " + vip->ID() +
                                             " is used twice: a purchase would unlock both");
                    if (!vipTemplates.count(vip->Character()))
                        Engine::Log::Warning("VIP item " + vip->ID() + " names the template \"" +
                                             vip->Character() + "\", which is not a VIP template");
                    if (!InData(vip->Sprite()))
                        Engine::Log::Warning("VIP item " + vip->ID() + " names the icon \"" +
                                             vip->Sprite() + "\", which is not in the data folder");
                }
            }
        }
    });
    // Closes the circle: a listed VIP needs an item, just as an item needs a VIP template.
    for (const std::string& vip : listed) {
        if (!sold.count(vip))
            problems.push_back(vip + " is a VIP without an item in the shop's VIP category");
    }
    for (std::string& p : CheckTools(Shops::kShopAsset))
        problems.push_back(std::move(p));
    // The backdrops of the rotation: each an image in the data folder, none listed twice (the
    // same salon two levels running).
    Logged("characters/parts/decor.json", problems, [] {
        std::set<std::string> seen;
        // Any PNG colour type will do for a backdrop, unlike the hair patterns, which must be
        // RGBA. A path that is both unusable and repeated gets both warnings.
        for (const std::string& path : Games::ReadSalonBackdrops().paths) {
            if (!InData(path) || PngColourType(Engine::Paths::Data(path)) < 0)
                Engine::Log::Warning("names the background " + path +
                                     ", which is not a PNG image in the data folder");
            if (!seen.insert(path).second)
                Engine::Log::Warning("lists the background " + path + " twice");
        }
    });
    // The photo screen's values: every mood has hashtag lines, the flash its curve.
    Logged("screens/picture.json", problems, [] {
        // The curve is tested here; other complaints about the file are those Load logs itself.
        Menus::PictureAuthoring picture = Menus::PictureAuthoring::Load("screens/picture.json");
        if (picture.flashAnimationCurve->Empty())
            Engine::Log::Warning("has no flash curve");
    });
    for (std::string& p : CheckScreens(Engine::Paths::Data(Menus::OutcomeData::kPath)))
        problems.push_back(std::move(p));
    return problems;
}

// Judges the entries as given and opens no files, so a cast can also be put together by hand. A
// tone or tier clash is looked for within one customer, a photo name clash across all of them.
std::vector<std::string> CheckCast(const std::vector<CastEntry>& _cast) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> photoNames;  // cleaned VIP name -> template
    static const std::set<std::string> kTiers{"easy", "medium", "hard"};
    for (const CastEntry& c : _cast) {
        std::set<std::string> tones;
        for (const std::string& part : c.skinParts)
            tones.insert(ToneOf(part));
        // Parts ending in "_tan" and "_pale" give two tones and the text "pale, tan", sorted
        // because the tones come from a set. A customer without skin parts has no tones and
        // passes.
        if (tones.size() > 1) {
            std::string list;
            for (const std::string& t : tones)
                list += (list.empty() ? "" : ", ") + t;
            problems.push_back(c.path + " mixes skin tones (" + list +
                               "): every skin part of a customer must match");
        }
        std::set<std::string> tiers;
        for (const CastEntry::Pattern& p : c.patterns) {
            if (c.wearsHats && !p.hasAnchor)
                problems.push_back(c.path + " wears hats, but its pattern " + p.name +
                                   " has no hat anchor: the hat would have nowhere to sit");
            // A pattern of 512x256 is reported; 0x0 counts as square and is not.
            if (p.width != p.height)
                problems.push_back(c.path + ": pattern " + p.name + " is " +
                                   std::to_string(p.width) + "x" + std::to_string(p.height) +
                                   ", not square: the layout reads a square from its width");
            // A missing or unknown tier is kept out of the set. One "easy" pattern beside one
            // without a tier therefore gives one problem, not a second one about mixed tiers.
            if (!kTiers.count(p.tier))
                problems.push_back(c.path + ": pattern " + p.name +
                                   " has no \"tier\" of easy, medium or hard");
            else
                tiers.insert(p.tier);
        }
        if (tiers.size() > 1)
            problems.push_back(c.path + " mixes haircuts of several tiers: keep one per customer");
        if (c.isVip) {
            const std::string file = Saves::VipPhotos::FileName(c.vipName);
            // Some phones' file systems ignore case: compare the names without it.
            std::string key = file;
            // The lambda takes unsigned char because tolower must not be given a negative value,
            // which a plain char can be for bytes outside ASCII.
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
            // An existing entry is not overwritten, so a third customer with the same key is also
            // reported against the first. The message shows the name with its own capitals.
            auto [at, fresh] = photoNames.emplace(key, c.path);
            if (!fresh)
                problems.push_back(c.path + ": the VIP name \"" + c.vipName +
                                   "\" makes the photo name " + file + ", as " + at->second +
                                   "'s does: one photo would replace the other");
        }
    }
    return problems;
}

// Takes the real file path, while the messages name the usual data path whichever file was read.
std::vector<std::string> CheckScreens(const std::string& _file) {
    std::vector<std::string> problems;
    const std::string what = Menus::OutcomeData::kPath;
    std::string text, error;
    // Without text there is nothing to parse, so the art files are not checked either in this
    // case.
    if (Engine::Files::Read(_file, text, Engine::Files::kDefaultMaxBytes, &error) !=
        Engine::ReadResult::Ok) {
        problems.push_back(what + " could not be read: " + error);
        return problems;
    }
    // Declared outside the lambda because the fail texts are tested after the log has been turned
    // into problems.
    Menus::OutcomeData data;
    Logged(what, problems, [&] { data = Menus::OutcomeData::Parse(text, what); });
    if (data.fail.failTexts.empty())
        problems.push_back(what +
                           ": \"fail\" \"failTexts\" is empty: the failure banner "
                           "would have no line to show");
    // These paths are listed by hand and are not read from the JSON; a screen that draws another
    // image needs its path added here to be checked.
    for (const char* art : {"art/ui/broken_heart.png", "art/ui/drop.png", "art/ui/star.png",
                            "art/ui/timer_ring.png", "art/ui/timer_track.png", "art/ui/rays.png",
                            "art/ui/sparkle.png", "art/ui/video.png", "art/ui/video_wait.png"}) {
        if (!Engine::Files::Exists(Engine::Paths::Data(art)))
            problems.push_back(what + ": the screens draw " + art +
                               ", which is not in the data folder");
    }
    return problems;
}

}  // namespace DataCheck
