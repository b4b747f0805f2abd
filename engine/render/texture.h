#pragma once
// Textures: images made in code or loaded from PNG (Texture2D), and render textures that a camera draws
// into. Both can be set wherever a material, a property block or the interface takes a texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };
// What a texture's texels are: colours authored in sRGB, which the 3D renderer decodes to linear light
// when it samples them, or data (detail, masks, noise) that it reads as stored.
enum class ColorSpace { Srgb, Linear };

class Texture : public Asset, public LiveCounted<Texture> {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode mode);
    WrapMode Wrap() const { return wrap; }
    void SetWrap(WrapMode mode);

    void Destroy();

protected:
    Texture(std::string name, int w, int h);
    virtual void ReleaseContent() {}
    int width;
    int height;

private:
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
};

// RGBA, 8 bits a channel, rows from the bottom up (the first row is y = 0, as screen coordinates are).
class Texture2D final : public Texture {
public:
    static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {});
    // Takes exactly width × height × 4 bytes; refused with an error line otherwise.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                 std::string name = {});
    Texture2D(std::string name, int w, int h);

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // Colour by default; the interface always shows the texels as stored, whatever this says.
    ColorSpace GetColorSpace() const { return colorSpace; }
    void SetColorSpace(ColorSpace space);
    Color GetPixel(int x, int y) const;
    // Changes are seen by the GPU after Apply.
    void SetPixel(int x, int y, Color color);
    void SetPixels(std::vector<std::uint8_t> rgba);
    void Apply() { Touch(); }

private:
    void ReleaseContent() override { pixels.clear(); }
    std::vector<std::uint8_t> pixels;
    ColorSpace colorSpace = ColorSpace::Srgb;
};

class RenderTexture final : public Texture {
public:
    // depthBits 0 for colour only, or 16 / 24; antiAliasing is the sample count (1, 2, 4 or 8).
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24,
                                                 std::string name = {});
    RenderTexture(std::string name, int w, int h, int depth);

    int DepthBits() const { return depthBits; }
    int AntiAliasing() const { return antiAliasing; }
    // Takes effect at the next Allocate.
    void SetAntiAliasing(int samples);

    // The storage is made by Allocate (or by the first camera that draws into it) and freed by Release;
    // the texture stays usable and a later draw allocates it again.
    void Allocate();
    void Release();
    bool IsAllocated() const { return allocated; }

private:
    void ReleaseContent() override { Release(); }
    int depthBits;
    int antiAliasing = 1;
    bool allocated = false;
};

}  // namespace engine
