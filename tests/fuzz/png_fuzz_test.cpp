// The pack's textures, damaged a few hundred fixed ways: the reader refuses them or gives a picture
// whose pixels are all there, never reading past the bytes or past the pixel cap.
#include <gtest/gtest.h>

#include "engine/assets/pack_file.h"
#include "engine/assets/png.h"
#include "engine/core/log.h"
#include "mutations.h"

using namespace engine;
using namespace engine::testing;

TEST(PngFuzz, DamagedTexturesAreRefusedOrDecodeWhole) {
    // One with an alpha channel, one without.
    for (const char* file : {"textures/flare.png", "textures/pine_bark.png"}) {
        const Bytes original = BuiltPackFile(file);
        ASSERT_FALSE(original.empty()) << file;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            Mutator mutator(seed);
            const Bytes damaged = mutator.Damage(original);
            SCOPED_TRACE(std::string(file) + " seed " + std::to_string(seed) + ": " + mutator.Said());
            LogCapture log;
            const Image image = DecodePngImage(damaged, file);
            if (image.Empty()) {
                EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
                continue;
            }
            EXPECT_LE(static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height),
                      PackFileCaps::ImagePixels);
            EXPECT_EQ(image.rgba.size(),
                      static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
        }
    }
}
