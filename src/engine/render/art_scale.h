#pragma once

#include <string_view>

namespace Engine::Render::Art {

// The scale the build rasterised the image at _dataPath by, against its authored size (world
// art: 100 px a unit): below 1 for world art, 1 for UI art, the backdrops and any file the
// build did not rasterise.
float RasterScale(std::string_view _dataPath);
// The scale world art is rasterised at (64 px a unit for art authored at 100).
float WorldScale();

}  // namespace Engine::Render::Art
