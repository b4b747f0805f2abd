// The pack's own sound, damaged a few hundred fixed ways: the reader refuses or reads it, never reading
// past the bytes it was given.
#include <gtest/gtest.h>

#include "engine/audio/wav_file.h"
#include "mutations.h"

using namespace engine;
using namespace engine::testing;

TEST(WavFuzz, DamagedSoundsAreRefusedOrReadWhole) {
    const Bytes original = BuiltPackFile("sounds/cannon.wav");
    ASSERT_FALSE(original.empty());
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        Mutator mutator(seed);
        const Bytes damaged = mutator.Damage(original);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutator.Said());
        std::string error;
        const auto clip = DecodeWav(std::as_bytes(std::span(damaged)), "cannon", error);
        if (!clip) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_TRUE(clip->Channels() == 1 || clip->Channels() == 2);
        EXPECT_EQ(clip->Samples().size() % static_cast<size_t>(clip->Channels()), 0u);
        EXPECT_LE(clip->Samples().size(), damaged.size());
    }
}
