#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DataCheck {

// Checks the authored customers in the data folder now in use: every template decodes without
// a warning (its sprites, mood sets, patterns and hats all resolve, no part list is empty),
// every pattern of a tutorial customer has a tutorial program with steps, every hair
// pattern image is an RGBA PNG with hard edges (alpha 0 or 1, red 0 or 1, so no
// undefined strands) holding strands to cut and strands to keep, every VIP of the VIP list is
// a VIP template with a name, and the shop's VIP items are exactly those VIPs, each with a real
// template and icon; the photo screen's values read without a warning, with hashtag lines for
// every mood; the backdrops of the rotation are images in the data folder, none listed twice;
// the cast as CheckCast says, and the VIP items' ids unique; and the tools as
// CheckTools says. Returns one line per problem; none means
// the data is sound.
std::vector<std::string> Run();

// The shop's tool items, from the catalogue at _shopAsset (a data path): a tool category with
// a default tool unlocked from the start, every item with an icon in the data folder and a
// tool template that builds (a known kind, every sprite it names present), and no template
// in data/cutters/ that no item uses.
std::vector<std::string> CheckTools(const std::string& _shopAsset);

// The outcome screens' values in the file _file: it reads without a warning, holds at least one
// failure line, and every art file the screens draw is in the data folder.
std::vector<std::string> CheckScreens(const std::string& _file);

// One customer template as the cast rules see it.
struct CastEntry {
    std::string path;                    // the template's data path
    std::vector<std::string> skinParts;  // face, skull, torso, arm, hand and tutorial arm files
    bool wearsHats = false;              // hats listed and a hatRate above 0
    struct Pattern {
        std::string name;
        bool hasAnchor = false;
        int width = 0, height = 0;  // of its image, in pixels
        std::string tier;           // "easy", "medium" or "hard"; empty on a beard
    };
    std::vector<Pattern> patterns;  // the hair patterns; the beard's is not among them
    bool isVip = false;
    std::string vipName;
};

// Rules over the cast as a whole: every skin part of a template in one skin tone (the last
// word of each file's stem), hats only where every hair pattern has an anchor, square
// patterns, every hair pattern in a tier and a template's patterns in one tier, and VIP names
// that stay unique once cleaned into the photo's file name.
std::vector<std::string> CheckCast(const std::vector<CastEntry>& _cast);

// The pattern image rules alone, for one PNG file.
std::vector<std::string> CheckPatternImage(const std::string& _file, const std::string& _name);

// The level catalogue at _poolAsset (a data path) and every level asset in data/levels/: the
// catalogue has a default level and loops, every loop steps, every step candidates, every
// level a kind and templates, and every template it names is in the data folder and decodes.
// Also the sequence as CheckSequence says.
std::vector<std::string> CheckLevels(const std::string& _poolAsset);

// The customers a player meets over levels 1 to _levels of the catalogue at _poolAsset: every
// level an ordinary one (its last place a VIP) with at least one ordinary place before it, no
// VIP of _vips among its ordinary templates, and no template in two places in a row.
std::vector<std::string> CheckSequence(const std::string& _poolAsset,
                                       const std::set<std::string>& _vips, int32_t _levels = 500);

}  // namespace DataCheck
