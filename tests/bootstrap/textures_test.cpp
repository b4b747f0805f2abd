// The textures load as PNG with the channels their materials need; the detail and bark maps tile,
// the needle atlas has boughs where the forest samples it, and the flare is a soft round sprite.
#include "tests/bootstrap/pack_fixture.h"

#include "bootstrap/png_encoding.h"
#include "bootstrap/textures.h"
#include "engine/assets/png.h"

#include <cmath>

namespace Korvane::Bootstrap::Testing {
namespace {

struct Png {
    int channels = 0;     // from the file's header: 3 for RGB, 4 for RGBA
    engine::Image image;  // as the engine's loader reads it: RGBA, rows from the bottom up
    int Width() const { return image.width; }
    int Height() const { return image.height; }
    float At(int x, int y, int c) const { return image.At(x, y)[c] / 255.0f; }
    float Brightness(int x, int y) const { return (At(x, y, 0) + At(x, y, 1) + At(x, y, 2)) / 3.0f; }
};

Png ReadPng(const nlohmann::ordered_json& texture) {
    const std::filesystem::path file = FreshPack() / texture.at("file").get<std::string>();
    const std::string bytes = ReadBytes(file);
    Png png;
    // The colour type in the IHDR chunk: 2 is RGB, 6 is RGBA.
    if (bytes.size() > 25) png.channels = bytes[25] == 2 ? 3 : bytes[25] == 6 ? 4 : 0;
    png.image = engine::LoadPngImage(file.string());
    EXPECT_FALSE(png.image.Empty()) << file;
    return png;
}

bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// How much neighbouring texels differ across the wrap, compared with inside the image: a map that
// tiles has no jump at its edges.
float SeamRatio(const Png& png) {
    double inside = 0.0, seam = 0.0;
    for (int y = 0; y < png.Height(); ++y) {
        seam += std::abs(png.Brightness(png.Width() - 1, y) - png.Brightness(0, y));
        inside += std::abs(png.Brightness(png.Width() / 2, y) - png.Brightness(png.Width() / 2 - 1, y));
    }
    for (int x = 0; x < png.Width(); ++x) {
        seam += std::abs(png.Brightness(x, png.Height() - 1) - png.Brightness(x, 0));
        inside += std::abs(png.Brightness(x, png.Height() / 2) - png.Brightness(x, png.Height() / 2 - 1));
    }
    return static_cast<float>(seam / inside);
}

struct TextureCase {
    const char* field;
    int channels;
    bool tiles;
};

constexpr TextureCase kTextures[] = {
    {"coastRockTexture", 3, true},
    {"coastGrassTexture", 3, true},
    {"pineNeedleTexture", 4, false},
    {"pineBarkTexture", 3, true},
};

// The encoder swaps in its own deflate: what the engine decodes must still be every painted byte.
TEST(Textures, PngFilesDecodeToExactlyThePaintedPixels) {
    for (const Image& painted : {CoastRockTexture(), PineNeedleAtlas()}) {
        const std::filesystem::path file = ScratchFolder("png") / "texture.png";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << EncodePng(painted);
        const engine::Image decoded = engine::LoadPngImage(file.string());
        ASSERT_EQ(decoded.width, painted.width);
        ASSERT_EQ(decoded.height, painted.height);
        int wrong = 0;
        for (int y = 0; y < painted.height; ++y) {
            for (int x = 0; x < painted.width; ++x) {
                const std::uint8_t* expected =
                    &painted.pixels[(static_cast<size_t>(y) * painted.width + x) * painted.channels];
                // The engine keeps rows from the bottom up and always four channels.
                const auto actual = decoded.At(x, painted.height - 1 - y);
                for (int c = 0; c < 4; ++c) wrong += actual[c] != (c < painted.channels ? expected[c] : 255);
            }
        }
        EXPECT_EQ(wrong, 0) << painted.channels << " channels";
    }
}

TEST(Textures, LoadWithTheirChannelsAndTile) {
    for (const TextureCase& texture : kTextures) {
        SCOPED_TRACE(texture.field);
        const Png png = ReadPng(Catalogue().at(texture.field));
        EXPECT_TRUE(PowerOfTwo(png.Width()) && PowerOfTwo(png.Height()))
            << png.Width() << " x " << png.Height();
        EXPECT_EQ(png.channels, texture.channels);
        EXPECT_EQ(Catalogue().at(texture.field).at("wrap"), texture.tiles ? "repeat" : "clamp");
        if (texture.tiles) {
            EXPECT_LT(SeamRatio(png), 1.6f);
        }
    }
}

TEST(Textures, DetailMapsKeepTheTintOnAverage) {
    for (const char* field : {"coastRockTexture", "coastGrassTexture"}) {
        const Png png = ReadPng(Catalogue().at(field));
        double sum = 0.0;
        for (int y = 0; y < png.Height(); ++y) {
            for (int x = 0; x < png.Width(); ++x) sum += png.Brightness(x, y);
        }
        EXPECT_NEAR(sum / (png.Width() * png.Height()), 0.5, 0.03) << field;
    }
}

// The forest's blades map u 0.006..0.238 and v 0.55..0.985 (v up from the bottom row), rooted at
// v 0.55 and tipped at v 0.985.
TEST(Textures, NeedleAtlasHasABoughWhereTheForestSamples) {
    const Png png = ReadPng(Catalogue().at("pineNeedleTexture"));
    const auto opaqueShare = [&](float vFrom, float vTo) {
        int opaque = 0, total = 0;
        // The engine keeps rows bottom-up, so y counts up with v.
        for (int y = static_cast<int>(vFrom * png.Height()); y < static_cast<int>(vTo * png.Height()); ++y) {
            for (int x = static_cast<int>(0.006f * png.Width()); x < static_cast<int>(0.238f * png.Width());
                 ++x) {
                opaque += png.At(x, y, 3) > 0.38f;
                ++total;
            }
        }
        return static_cast<float>(opaque) / static_cast<float>(total);
    };
    const float whole = opaqueShare(0.55f, 0.985f);
    EXPECT_GT(whole, 0.2f);
    EXPECT_LT(whole, 0.8f);
    // Broad at the root, narrow at the tip, like a pine's bough.
    EXPECT_GT(opaqueShare(0.58f, 0.66f), 1.5f * opaqueShare(0.88f, 0.96f));
}

TEST(Textures, FlareIsASoftRoundSprite) {
    const Png png = ReadPng(Catalogue().at("flare").at("textures").at("_BaseMap"));
    EXPECT_EQ(png.channels, 4);
    const int cx = png.Width() / 2, cy = png.Height() / 2;
    EXPECT_GT(png.At(cx, cy, 3), 0.95f);
    EXPECT_EQ(png.At(0, 0, 3), 0.0f);
    EXPECT_EQ(png.At(cx, png.Height() - 1, 3), 0.0f);
    // Alpha falls steadily from the centre to the rim.
    for (int x = cx + 1; x < png.Width(); ++x) EXPECT_LE(png.At(x, cy, 3), png.At(x - 1, cy, 3));
    EXPECT_LT(png.At(cx + png.Width() / 4, cy, 3), 0.6f);
    EXPECT_GT(png.At(cx + png.Width() / 4, cy, 3), 0.05f);
    EXPECT_EQ(png.At(cx, cy, 0), 1.0f);
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
