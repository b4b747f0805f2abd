#include "engine/assets/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace {
// Turns rows top-down into bottom-up or back.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(height - 1 - y) * row,
                    pixels + static_cast<size_t>(y) * row, row);
    return flipped;
}
}  // namespace

Image LoadPngImage(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) {
        Log::Error("cannot read the texture " + path + ": no such file");
        return {};
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    std::uint8_t* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("cannot read the texture " + path + ": " + stbi_failure_reason());
        return {};
    }
    Image image{width, height, FlipRows(pixels, width, height)};
    stbi_image_free(pixels);
    return image;
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
    Image image = LoadPngImage(path);
    if (image.Empty()) return nullptr;
    return Texture2D::FromPixels(image.width, image.height, std::move(image.rgba),
                                 std::filesystem::path(path).stem().string());
}

bool WritePng(const std::string& path, const Image& image) {
    if (image.Empty()) {
        Log::Error("cannot write " + path + ": there is no picture to write");
        return false;
    }
    const auto rows = FlipRows(image.rgba.data(), image.width, image.height);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, rows.data(), image.width * 4)) {
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
