/*
 * Chooses an image's raster scale from the text of its path alone, without opening the file.
 */
#include "engine/render/art_scale.h"

#include "art_scale_config.h"

namespace Engine::Render::Art {

float RasterScale(std::string_view _dataPath) {
    if (!_dataPath.starts_with("art/") || !_dataPath.ends_with(".png"))
        return 1.0f;
    // Each prefix is compared with the whole path, leading art/ included.
    for (const char* prefix : ArtConfig::kFullSize) {
        if (_dataPath.starts_with(prefix))
            return 1.0f;
    }
    return ArtConfig::kScale;
}

float WorldScale() {
    return ArtConfig::kScale;
}

}  // namespace Engine::Render::Art
