/*
 * Supplies the photo screen's tuning values, read from the data folder once and then served from
 * memory. Get fills a cache on first use through Load, which starts from the defaults, lays the
 * file's values over them, then reports empty hashtag lists and replaces an out-of-range picture
 * factor. A hook registered with the engine's reset empties the cache, so the next Get reads the
 * file again.
 */
#include <utility>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/core/json_file.h"
#include "game/data_reader.h"
#include "screens/picture.h"

namespace Menus {
namespace {

constexpr const char* kSource = "screens/picture.json";

// Up and back down: the flash comes and goes within its duration.
std::shared_ptr<const Engine::Curve> DefaultFlash() {
    Engine::Curve curve;
    curve.keys = {{0.0f, 0.0f, 0.0f, 8.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    return std::make_shared<const Engine::Curve>(std::move(curve));
}

struct Cache {
    std::optional<PictureAuthoring> loaded;
};

// The static initialiser registers the reset hook on the first call only. The hook itself calls
// C(), so it has to run later, once both statics are initialised.
Cache& C() {
    static Cache cache;
    static bool registered = [] {
        Engine::RegisterReset("Menus::PictureAuthoring", [] { C() = Cache{}; });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

// A failed read is cached too: the defaults that Load returns then stay until the next reset. The
// reference points into the cache, so it must not be kept across a reset.
const PictureAuthoring& PictureAuthoring::Get() {
    if (!C().loaded)
        C().loaded = Load(kSource);
    return *C().loaded;
}

PictureAuthoring PictureAuthoring::Load(const std::string& _path) {
    PictureAuthoring a;
    a.flashAnimationCurve = DefaultFlash();
    auto json = Games::ReadScreenValues(_path, "photo screen");
    if (!json)
        return a;
    Games::DataReader r(*json, _path);
    r.Read("pictureFactor", a.pictureFactor);
    r.Read("ratio", a.ratio);
    r.Read("displacementY", a.displacementY);
    r.Read("happyTexts", a.happyTexts);
    r.Read("sadTexts", a.sadTexts);
    r.Read("defaultTexts", a.defaultTexts);
    r.Read("likeAnimationDelay", a.likeAnimationDelay);
    r.Read("likeAnimation", a.likeAnimation);
    r.Read("likePunchScaleStrengh", a.likePunchScaleStrengh);
    r.Read("flashAnimationDuration", a.flashAnimationDuration);
    // Read into a curve of its own, so that an empty result leaves DefaultFlash in place instead
    // of a flash without keys.
    Engine::Curve flash;
    r.Read("flashAnimationCurve", flash);
    if (!flash.Empty())
        a.flashAnimationCurve = std::make_shared<const Engine::Curve>(std::move(flash));
    r.Read("polaroidAnimationDuration", a.polaroidAnimationDuration);
    r.Read("polaroidStartRotation", a.polaroidStartRotation);
    r.Read("polaroidEndRotation", a.polaroidEndRotation);
    r.Read("polaroidStartScale", a.polaroidStartScale);
    r.Read("polaroidEndScale", a.polaroidEndScale);
    r.Read("layermaskToHide", a.layersToHide);
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"happyTexts", &a.happyTexts},
        {"sadTexts", &a.sadTexts},
        {"defaultTexts", &a.defaultTexts}};
    for (const auto& [field, list] : lists) {
        if (list->empty())
            r.Warn(field, "has no hashtag line: a photo of that mood would have none");
    }
    // Written as a negated range so that NaN fails as well: 0, 1.5 and NaN all become 1.
    if (!(a.pictureFactor > 0.0f && a.pictureFactor <= 1.0f)) {
        r.Warn("pictureFactor", "must be above 0 and at most 1");
        a.pictureFactor = 1.0f;
    }
    return a;
}

}  // namespace Menus
