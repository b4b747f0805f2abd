// Every sound is a mono 16-bit PCM WAV of a sensible length that is neither silent nor clipped, and
// the ambience loops without a seam.
#include "tests/bootstrap/pack_fixture.h"

#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace Korvane::Bootstrap::Testing {
namespace {

struct Wav {
    int bitsPerSample = 0;
    std::shared_ptr<engine::SoundClip> clip;  // as the engine's loader reads it
    const std::vector<std::int16_t>& Samples() const { return clip->Samples(); }
};

Wav ReadWav(const std::string& file) {
    const std::string bytes = ReadBytes(FreshPack() / file);
    Wav wav;
    // The loader widens 8-bit samples, so the sample size is read from the header itself.
    if (bytes.size() > 35)
        wav.bitsPerSample = static_cast<unsigned char>(bytes[34]) | static_cast<unsigned char>(bytes[35])
                                                                        << 8;
    std::string error;
    wav.clip = engine::DecodeWav(std::as_bytes(std::span(bytes.data(), bytes.size())), file, error);
    EXPECT_NE(wav.clip, nullptr) << file << ": " << error;
    return wav;
}

struct SoundCase {
    const char* field;
    float shortest, longest;  // seconds
};

constexpr SoundCase kSounds[] = {
    {"skillSound", 0.5f, 2.5f},       {"ramSound", 0.3f, 1.5f},    {"comboSound", 0.3f, 1.5f},
    {"splashSound", 0.3f, 1.5f},      {"cannonSound", 0.5f, 2.5f}, {"cannonAltSound", 0.5f, 2.5f},
    {"enemyCannonSound", 0.4f, 2.5f}, {"impactSound", 0.2f, 1.5f}, {"battleAmbience", 8.0f, 30.0f},
};

TEST(Sounds, AreMonoSixteenBitPcmOfSaneLength) {
    for (const SoundCase& sound : kSounds) {
        SCOPED_TRACE(sound.field);
        const Wav wav = ReadWav(Catalogue().at(sound.field).get<std::string>());
        ASSERT_NE(wav.clip, nullptr);
        EXPECT_EQ(wav.clip->Channels(), 1);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_TRUE(wav.clip->SampleRate() == 22050 || wav.clip->SampleRate() == 44100)
            << wav.clip->SampleRate();
        EXPECT_GE(wav.clip->Length(), sound.shortest);
        EXPECT_LE(wav.clip->Length(), sound.longest);
        int peak = 0;
        for (int s : wav.Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 8000) << "all but silent";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(Sounds, OneShotsEndInSilence) {
    for (const SoundCase& sound : kSounds) {
        if (std::strcmp(sound.field, "battleAmbience") == 0) continue;
        const Wav wav = ReadWav(Catalogue().at(sound.field).get<std::string>());
        ASSERT_NE(wav.clip, nullptr);
        ASSERT_FALSE(wav.Samples().empty()) << sound.field;
        EXPECT_EQ(wav.Samples().back(), 0) << sound.field;
    }
}

// Played on a loop, the step from the last sample back to the first must be no bigger than the
// steps within the sound, or every loop would click.
TEST(Sounds, AmbienceLoopsWithoutASeam) {
    const Wav wav = ReadWav(Catalogue().at("battleAmbience").get<std::string>());
    ASSERT_NE(wav.clip, nullptr);
    const std::vector<std::int16_t>& samples = wav.Samples();
    ASSERT_GT(samples.size(), 2u);
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    const int typical = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(samples.front() - samples.back()), typical);
    // Nor is the seam hidden by fading both ends to silence: the ends are as loud as the whole.
    const auto loudness = [&](std::size_t from, std::size_t count) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i) sum += std::abs(samples[i]);
        return sum / static_cast<double>(count);
    };
    const std::size_t edge = static_cast<std::size_t>(wav.clip->SampleRate() / 4);
    const double whole = loudness(0, samples.size());
    EXPECT_GT(loudness(0, edge), 0.3 * whole);
    EXPECT_GT(loudness(samples.size() - edge, edge), 0.3 * whole);
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
