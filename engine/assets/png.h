#pragma once
// PNG files to and from images and textures. A file that is missing or not a PNG gives one error line
// naming it and an empty result.
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

// Rows come back bottom-up, as the engine keeps pixels.
Image LoadPngImage(const std::string& path);
// The texture is named after the file's stem ("needles" for ".../needles.png").
std::shared_ptr<Texture2D> LoadTexture(const std::string& path);
// Writes the image top row first, as PNG viewers expect; false with an error line on failure.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
