#include "bootstrap/png_encoding.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace Korvane::Bootstrap {
namespace {

// stb_image_write's hook for a deflate of one's own; the buffer it returns is freed with free().
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (out == nullptr ||
        compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

}  // namespace
}  // namespace Korvane::Bootstrap

// A private copy of the encoder, built with the hook: the system's stb library is built without it,
// and keeping every function static leaves that library's symbols alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS Korvane::Bootstrap::ZlibCompress
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Korvane::Bootstrap {

std::string EncodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, image.channels,
                                image.pixels.data(), image.width * image.channels)) {
        throw std::runtime_error("could not encode a texture as PNG");
    }
    return bytes;
}

}  // namespace Korvane::Bootstrap
