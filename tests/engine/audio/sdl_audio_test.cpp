#include "engine/platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace engine;

namespace {

std::shared_ptr<const SoundClip> Tone(int channels, float seconds) {
    const int rate = 22050;
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
    return std::make_shared<SoundClip>("tone", channels, rate, std::move(samples));
}

// Sets an environment variable for one scope, as SDL reads its driver choice from there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

// Everything written to stderr (fd 2, where SDL's libraries print too) while alive, as lines.
class StderrCapture {
public:
    StderrCapture() : file(std::tmpfile()), saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file);
    }
    std::vector<std::string> Lines() {
        Restore();
        std::rewind(file);
        std::vector<std::string> lines;
        char line[1024];
        while (std::fgets(line, sizeof line, file)) lines.emplace_back(line);
        return lines;
    }

private:
    void Restore() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    std::FILE* file;
    int saved;
};

}  // namespace

// The tests run with SDL's dummy driver: a device that opens and mixes in real time, heard by no one.
TEST(SdlAudio, DummyDeviceOpensAndPlaysOneShotsAndLoops) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    auto output = OpenSdlAudio();
    ASSERT_NE(output, nullptr);

    const auto mono = Tone(1, 2.0f);
    const auto stereo = Tone(2, 2.0f);
    const VoiceId loop = output->Play(stereo, 0.28f, true);
    const VoiceId first = output->Play(mono, 0.9f * 0.58f, false);
    const VoiceId second = output->Play(mono, 1.4f, false);  // held at full volume, not refused
    for (VoiceId voice : {loop, first, second}) {
        EXPECT_NE(voice, 0);
        EXPECT_TRUE(output->IsPlaying(voice));
    }
    EXPECT_EQ(output->Play(nullptr, 1.0f, false), 0);

    output->SetPaused(true);
    EXPECT_TRUE(output->IsPlaying(loop));  // held, not ended
    output->SetPaused(false);

    output->Stop(first);
    EXPECT_FALSE(output->IsPlaying(first));
    EXPECT_TRUE(output->IsPlaying(second));
    EXPECT_TRUE(output->IsPlaying(loop));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudio, ABusyMixerDropsShotsButKeepsTheLoopAndStaleVoicesLetGo) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto output = OpenSdlAudio();
    ASSERT_NE(output, nullptr);
    const auto clip = Tone(1, 2.0f);
    const VoiceId loop = output->Play(clip, 0.3f, true);

    std::vector<VoiceId> shots;
    for (VoiceId voice; (voice = output->Play(clip, 1.0f, false)) != 0;) shots.push_back(voice);
    EXPECT_GE(shots.size(), 16u);
    EXPECT_TRUE(output->IsPlaying(loop));
    // A second loop still finds a channel of its own.
    EXPECT_NE(output->Play(clip, 0.3f, true), 0);

    // A shot stopped gives its channel to the next one; the old voice must not reach the new sound.
    output->Stop(shots.front());
    const VoiceId next = output->Play(clip, 1.0f, false);
    ASSERT_NE(next, 0);
    output->Stop(shots.front());
    EXPECT_FALSE(output->IsPlaying(shots.front()));
    EXPECT_TRUE(output->IsPlaying(next));
}

// Without a device to open, the game's one warning is the only line on stderr, however much the sound
// library itself would say.
TEST(SdlAudio, NoDeviceGivesOneWarningAndNoOutput) {
    // ALSA's default device on a card that is not there: ALSA alone prints eight lines about it.
    ScopedEnv card("ALSA_CARD", "korvane-no-such-card");
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        ScopedEnv chosen("SDL_AUDIODRIVER", driver);
        LogCapture log;
        StderrCapture stderrLines;
        EXPECT_EQ(OpenSdlAudio(), nullptr);
        const std::vector<std::string> printed = stderrLines.Lines();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("sound is off"), std::string::npos) << log.Lines()[0].text;
        ASSERT_EQ(printed.size(), 1u) << ::testing::PrintToString(printed);
        EXPECT_NE(printed[0].find(log.Lines()[0].text), std::string::npos) << printed[0];
    }
}
