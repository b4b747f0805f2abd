/*
 * Turns PNG bytes into bottom-up RGBA images or textures, and images back into PNG files. Loading
 * by path reads the file under the size cap and hands its bytes to the in-memory decoder, which
 * checks the dimensions, decodes and flips the rows. The texture functions wrap that result. A
 * failure is logged where it happens and travels on as an empty image, then a null texture, so the
 * callers above add no second line.
 */
#include "engine/assets/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/assets/pack_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Turns rows top-down into bottom-up or back.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<size_t>(height));
    // Row y lands at height - 1 - y: with three rows, 0 goes to 2, 1 stays and 2 goes to 0. The
    // mapping undoes itself, so loading and saving share it.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(height - 1 - y) * row,
                    pixels + static_cast<size_t>(y) * row, row);
    return flipped;
}

std::shared_ptr<Texture2D> TextureOf(Image image, const std::string& file) {
    if (image.Empty()) return nullptr;
    return Texture2D::FromPixels(image.width, image.height, std::move(image.rgba),
                                 std::filesystem::path(file).stem().string());
}
}  // namespace

Image DecodePngImage(std::span<const unsigned char> bytes, const std::string& name) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // stb takes the length as an int, so a longer span is cut to the int maximum rather than
    // wrapping negative.
    const auto length = static_cast<int>(std::min<size_t>(bytes.size(), std::numeric_limits<int>::max()));
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        Log::Error("cannot read the texture " + name + ": " + stbi_failure_reason());
        return {};
    }
    // Widened before multiplying, since 65536 × 65536 would overflow an int. Exactly 4096 × 4096
    // still passes.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > PackFileCaps::ImagePixels) {
        const auto side =
            static_cast<std::uint64_t>(std::sqrt(static_cast<double>(PackFileCaps::ImagePixels)));
        Log::Error("cannot read the texture " + name + ": " + std::to_string(width) + " × " +
                   std::to_string(height) + " pixels is more than the cap of " + std::to_string(side) +
                   " × " + std::to_string(side));
        return {};
    }
    // The final 4 asks for RGBA whatever the file holds; FlipRows relies on four bytes a pixel.
    std::uint8_t* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("cannot read the texture " + name + ": " + stbi_failure_reason());
        return {};
    }
    Image image{width, height, FlipRows(pixels, width, height)};
    // FlipRows made its own copy, so stb's buffer can go.
    stbi_image_free(pixels);
    return image;
}

Image LoadPngImage(const std::string& path) {
    std::string reason;
    const auto bytes = ReadRegularFile(path, PackFileCaps::Image, reason);
    if (!bytes) {
        Log::Error("cannot read the texture " + path + ": it " + reason);
        return {};
    }
    return DecodePngImage(*bytes, path);
}

std::shared_ptr<Texture2D> DecodeTexture(std::span<const unsigned char> bytes, const std::string& name) {
    return TextureOf(DecodePngImage(bytes, name), name);
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
    return TextureOf(LoadPngImage(path), path);
}

bool WritePng(const std::string& path, const Image& image) {
    if (image.Empty()) {
        Log::Error("cannot write " + path + ": there is no picture to write");
        return false;
    }
    const auto rows = FlipRows(image.rgba.data(), image.width, image.height);
    // The last argument is the stride, the bytes from one row to the next.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, rows.data(), image.width * 4)) {
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
