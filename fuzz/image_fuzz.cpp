// Feeds arbitrary bytes to the image path the game draws from: a file in the data folder loaded
// as a readable texture and a sprite. A bad image is refused with a message, never more.
#include <cstddef>
#include <cstdint>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const std::string& folder = Fuzz::ProcessFolder("image-fuzz");
    Engine::ResetAll();
    Engine::Paths::SetDataDir(folder);
    Engine::Paths::SetPersistentDir(folder);
    Engine::LogCapture quiet;
    Fuzz::WriteFile(folder + "/art/fuzz.png", _data, _size);
    auto sprite = Engine::Render::Textures::LoadSprite("art/fuzz.png", 100.0f, {0.5f, 0.5f}, true);
    if (sprite) {
        auto texture = Engine::Render::Textures::Load("art/fuzz.png", true);
        const Engine::Image* pixels = texture ? texture->Pixels() : nullptr;
        if (!pixels || pixels->pixels.size() != static_cast<size_t>(pixels->width) * pixels->height)
            __builtin_trap();
    }
    return 0;
}
