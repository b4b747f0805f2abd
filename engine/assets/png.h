#pragma once
// PNG files to and from images and textures. A file that is missing, not a PNG, or larger than the
// pack's caps (PackFileCaps) gives one error line naming it and an empty result; a picture above the
// pixel cap is refused before it is decoded, since its pixels alone could run a phone out of memory.
#include <memory>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

// Rows come back bottom-up, as the engine keeps pixels. `name` is what an error line calls the file.
Image DecodePngImage(std::span<const unsigned char> bytes, const std::string& name);
Image LoadPngImage(const std::string& path);
// The texture is named after the file's stem ("needles" for ".../needles.png").
std::shared_ptr<Texture2D> DecodeTexture(std::span<const unsigned char> bytes, const std::string& name);
std::shared_ptr<Texture2D> LoadTexture(const std::string& path);
// Writes the image top row first, as PNG viewers expect; false with an error line on failure.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
