/*
 * Writes a small image as a PNG and loads it back to check its size, name and row order, then
 * checks that a missing or broken file gives no texture and one error.
 */
#include "engine/assets/png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "glb_fixture.h"

using namespace engine;
using namespace engine::testing;

TEST(PngTexture, WrittenImageLoadsBackWithRowsBottomUp) {
    Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255)};
    // Pixel (x, y) starts at (y * 3 + x) * 4. Marking opposite corners, in different channels,
    // exposes a flip along either axis.
    image.rgba[0] = 10;                    // (0, 0) bottom-left: red channel
    image.rgba[(1 * 3 + 2) * 4 + 1] = 20;  // (2, 1) top-right: green channel
    const std::string path = TestFile("needles.png");
    ASSERT_TRUE(WritePng(path, image));

    const auto texture = LoadTexture(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "needles");
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::FromBytes(10, 255, 255, 255));
    EXPECT_EQ(texture->GetPixel(2, 1), Color::FromBytes(255, 20, 255, 255));
    EXPECT_EQ(LoadPngImage(path).rgba, image.rgba);
}

TEST(PngTexture, MissingOrBrokenFilesGiveOneErrorNamingTheFileAndNoTexture) {
    const std::string broken = TestFile("broken.png");
    // Begins with the first four bytes of a PNG signature, so the name and opening look right but
    // no image follows.
    std::ofstream(broken) << "\x89PNG but then nothing";
    // A failed load must leave this count unchanged.
    const int textures = Texture::LiveCount();
    for (const std::string& path : {TestFile("no such texture.png"), broken}) {
        LogCapture log;
        EXPECT_EQ(LoadTexture(path), nullptr);
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
    EXPECT_EQ(Texture::LiveCount(), textures);
}
