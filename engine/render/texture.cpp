/*
 * Holds the CPU side of textures: their size, their sampling settings and the pixels of images.
 * Setters that change what is sampled call Touch themselves, while SetPixel leaves that to Apply,
 * so a run of pixel writes ends in one update. Destroy goes through the subclass's ReleaseContent,
 * which empties an image's pixels or releases a render texture.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

Texture::Texture(std::string name, int w, int h)
    : Asset(std::move(name)), width(std::max(w, 0)), height(std::max(h, 0)) {}

void Texture::SetFilter(FilterMode mode) {
    filter = mode;
    Touch();
}

void Texture::SetWrap(WrapMode mode) {
    wrap = mode;
    Touch();
}

// A second call does nothing. Width and height keep their values afterwards, which is why GetPixel
// and SetPixel also test for an empty pixel array.
void Texture::Destroy() {
    if (Destroyed()) return;
    ReleaseContent();
    MarkDestroyed();
    Forget();
}

// Reads the members width and height, which the base has already clamped to zero or more, not w
// and h. The image starts opaque white: 2 x 2 gives 16 bytes of 255.
Texture2D::Texture2D(std::string name, int w, int h)
    : Texture(std::move(name), w, h),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    return std::make_shared<Texture2D>(std::move(name), width, height);
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                 std::string name) {
    // The sign tests come first, since a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("texture \"" + name + "\": the pixel data does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    auto texture = Create(width, height, std::move(name));
    texture->pixels = std::move(rgba);
    return texture;
}

void Texture2D::SetColorSpace(ColorSpace space) {
    if (space == colorSpace) return;
    colorSpace = space;
    Touch();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return Color::Clear();
    // Four bytes a pixel, row after row: with width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 =
    // 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    const auto bytes = color.ToBytes();
    std::copy(bytes.begin(), bytes.end(), pixels.begin() + static_cast<std::ptrdiff_t>(at));
}

void Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels.size()) {
        Log::Error("texture \"" + Name() + "\": SetPixels needs exactly width x height x 4 bytes");
        return;
    }
    pixels = std::move(rgba);
    Touch();
}

RenderTexture::RenderTexture(std::string name, int w, int h, int depth)
    : Texture(std::move(name), w, h), depthBits(depth) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, std::string name) {
    return std::make_shared<RenderTexture>(std::move(name), width, height, depthBits);
}

void RenderTexture::SetAntiAliasing(int samples) {
    // Counts outside the range are pulled in: 0 becomes 1 and 16 becomes 8.
    antiAliasing = std::clamp(samples, 1, 8);
}

void RenderTexture::Allocate() {
    if (Destroyed()) return;
    allocated = true;
    Touch();
}

// Also reached from Destroy, through ReleaseContent, before the texture is marked destroyed.
void RenderTexture::Release() {
    allocated = false;
    SetGpu(nullptr);
    Touch();
}

}  // namespace engine
