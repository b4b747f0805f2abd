#pragma once
// The pack's textures as PNG files.
#include <string>

#include "bootstrap/image_kit.h"

namespace Korvane::Bootstrap {

// The same pixels, rows and filters stb_image_write gives, deflated by zlib at its best level instead
// of stb's own fixed-code deflate: about a third smaller, which a phone downloads, and the decoded
// image is bit for bit the same.
std::string EncodePng(const Image& image);

}  // namespace Korvane::Bootstrap
