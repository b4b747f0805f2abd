/*
 * Plays clips through an AudioSource into an AudioRecorder and checks which voices start, how long
 * they sound and what a stop, a pause or the loss of the source does to them. The tests move time
 * by stepping a HeadlessDriver at 1/60 s, so lengths become step counts: the half-second shot
 * lasts 30 steps and the two-second sea 120. The recorder is installed before the speaker is
 * built, and the pause is global state that each test must leave cleared.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_recorder.h"
#include "engine/platform/headless/headless_driver.h"

using namespace engine;

namespace {

// The samples are all zero, as only the length matters here: 0.5 s at 8000 Hz is 4000 samples.
std::shared_ptr<const SoundClip> Tone(const char* name, float seconds) {
    const int rate = 8000;
    return std::make_shared<SoundClip>(name, 1, rate,
                                       std::vector<std::int16_t>(static_cast<size_t>(seconds * rate)));
}

// A source on its own object under a parent, in a scene stepped at 1/60 s.
struct Speaker {
    SceneObject* parent = nullptr;
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
    // The callback captures this and fills the three pointers, so a Speaker must stay where it was
    // built. The driver is declared after them because members are initialised in order, and their
    // null initialisers must not run later than its constructor.
    HeadlessDriver driver{[this](Scene& scene) {
        parent = &scene.CreateObject("parent");
        object = &scene.CreateObject("speaker", &parent->GetTransform());
        source = &object->AddComponent<AudioSource>();
    }};
    Speaker() { driver.Step(); }
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioRecorder& recorder = Audio::UseRecorder();
    Speaker speaker;
    // A reference to the speaker's pointer, not a copy, so it follows whatever the callback stores
    // there.
    AudioSource*& source = speaker.source;
    HeadlessDriver& driver = speaker.driver;
    const std::shared_ptr<const SoundClip> shot = Tone("shot", 0.5f);
    const std::shared_ptr<const SoundClip> sea = Tone("sea", 2.0f);

    // Runs even when an ASSERT has cut the test short, so a pause does not reach the next test.
    void TearDown() override { AudioListener::SetPause(false); }

    void PlayLoop(AudioSource& on) {
        on.SetClip(sea);
        on.SetLoop(true);
        on.Play();
    }
};

}  // namespace

TEST_F(AudioSourceTest, OneShotPlaysAtSourceVolumeTimesFactorAndOverlaps) {
    struct Case {
        float sourceVolume;
        float factor;
        float effective;
    };
    const Case cases[] = {
        {0.9f, 0.58f, 0.9f * 0.58f}, {0.9f, 1.0f, 0.9f},
        {0.9f, 1.2f, 0.9f * 1.2f},  // above 1 is the device's to hold, not the source's
        {1.5f, 0.5f, 0.5f},         // a source's own volume stays within 0..1
        {0.0f, 0.7f, 0.0f},
    };
    for (const Case& c : cases) {
        // The volume changes between shots that are all still sounding, so Played() has to keep
        // the volume each one started with.
        source->SetVolume(c.sourceVolume);
        source->PlayOneShot(shot, c.factor);
    }
    ASSERT_EQ(recorder.Played().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(recorder.Played()[i].clip, shot);
        EXPECT_FLOAT_EQ(recorder.Played()[i].volume, cases[i].effective) << i;
        EXPECT_FALSE(recorder.Played()[i].loop);
    }
    // One-shots overlap each other and leave the source's own clip alone.
    EXPECT_EQ(recorder.Playing().size(), std::size(cases));
    EXPECT_FALSE(source->IsPlaying());

    // A null clip starts nothing, and the count of voices played stays as it was.
    source->PlayOneShot(nullptr, 1.0f);
    EXPECT_EQ(recorder.Played().size(), std::size(cases));
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLength) {
    source->PlayOneShot(shot, 1.0f);
    // 20 steps are a third of a second, short of the shot's 30; the next 20 carry it past its end.
    driver.Steps(20);
    EXPECT_EQ(recorder.Playing().size(), 1u);
    driver.Steps(20);
    EXPECT_TRUE(recorder.Playing().empty());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source->SetVolume(0.28f);
    PlayLoop(*source);
    ASSERT_EQ(recorder.Played().size(), 1u);
    EXPECT_EQ(recorder.Played()[0].clip, sea);
    EXPECT_FLOAT_EQ(recorder.Played()[0].volume, 0.28f);
    EXPECT_TRUE(recorder.Played()[0].loop);

    driver.Steps(600);  // five times the clip's length
    EXPECT_TRUE(source->IsPlaying());
    // The new volume must reach the voice already sounding, not just the next Play.
    source->SetVolume(0.5f);
    ASSERT_EQ(recorder.Playing().size(), 1u);
    EXPECT_FLOAT_EQ(recorder.Playing()[0].volume, 0.5f);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(recorder.Playing().empty());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsOneShotsToo) {
    source->SetClip(shot);
    source->Play();
    driver.Steps(20);
    source->Play();  // from the beginning again: one voice, a full length to go
    EXPECT_EQ(recorder.Played().size(), 2u);
    EXPECT_EQ(recorder.Playing().size(), 1u);
    // 40 steps after the first Play but only 20 after the second. Without a restart the clip would
    // have ended at step 30.
    driver.Steps(20);
    EXPECT_TRUE(source->IsPlaying());
    driver.Steps(20);
    EXPECT_FALSE(source->IsPlaying());

    PlayLoop(*source);
    source->PlayOneShot(shot, 1.0f);
    source->Stop();
    EXPECT_TRUE(recorder.Playing().empty());
}

TEST_F(AudioSourceTest, GlobalPauseSuspendsEverythingAndResumeContinues) {
    PlayLoop(*source);
    source->PlayOneShot(shot, 1.0f);
    driver.Steps(15);  // a quarter of a second of the shot heard
    AudioListener::SetPause(true);
    EXPECT_TRUE(recorder.Paused());
    source->PlayOneShot(shot, 1.0f);  // held by the pause as well
    // Two seconds, long enough for both shots to end if the pause did not hold them.
    driver.Steps(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(recorder.Playing().size(), 3u);

    AudioListener::SetPause(false);
    EXPECT_FALSE(recorder.Paused());
    // Brings the first shot to 25 of its 30 steps and the second, started during the pause, to 10.
    driver.Steps(10);
    EXPECT_EQ(recorder.Playing().size(), 3u);
    driver.Steps(10);  // the first shot has had its half second
    EXPECT_EQ(recorder.Playing().size(), 2u);
    // The second shot now stands at 40 steps and has ended, so only the loop is left.
    driver.Steps(20);
    EXPECT_EQ(recorder.Playing().size(), 1u);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NewOutputTakesOverThePause) {
    AudioListener::SetPause(true);
    // Replaces the fixture's recorder, so from here the test reads the output through
    // Audio::Output() instead of the recorder member. The new one starts out unpaused and must be
    // given the pause already in force.
    Audio::Install(std::make_unique<AudioRecorder>());
    EXPECT_TRUE(static_cast<AudioRecorder&>(Audio::Output()).Paused());
    EXPECT_TRUE(AudioListener::Paused());
    // UseRecorder, by contrast, starts afresh and clears the global pause as well.
    EXPECT_FALSE(Audio::UseRecorder().Paused());
    EXPECT_FALSE(AudioListener::Paused());
}

TEST_F(AudioSourceTest, EverythingStopsWhenTheSourceCanNoLongerPlay) {
    struct Case {
        const char* name;
        std::function<void(Speaker&)> end;
        // False where the source is destroyed; its pointer must not be used after the step.
        bool sourceRemains;
    };
    const Case cases[] = {
        {"source disabled", [](Speaker& s) { s.source->SetEnabled(false); }, true},
        {"object deactivated", [](Speaker& s) { s.object->SetActive(false); }, true},
        {"parent deactivated", [](Speaker& s) { s.parent->SetActive(false); }, true},
        {"object destroyed", [](Speaker& s) { s.driver.GetScene().Destroy(*s.object); }, false},
        {"parent destroyed", [](Speaker& s) { s.driver.GetScene().Destroy(*s.parent); }, false},
        {"source destroyed", [](Speaker& s) { s.driver.GetScene().Destroy(*s.source); }, false},
        {"scene reloaded", [](Speaker& s) { s.driver.GetRuntime().RequestSceneReload(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The endings cannot be undone, so each case gets its own speaker. They share the
        // recorder, which the previous case must have left with nothing playing for the count of 2
        // to hold.
        Speaker each;
        PlayLoop(*each.source);
        each.source->PlayOneShot(shot, 1.0f);
        ASSERT_EQ(recorder.Playing().size(), 2u);
        c.end(each);
        // The check waits for one step, which lets an ending that is only requested, such as the
        // scene reload, take effect.
        each.driver.Step();
        EXPECT_TRUE(recorder.Playing().empty());
        if (c.sourceRemains) {
            EXPECT_FALSE(each.source->IsPlaying());
            // Nor does it start again while it cannot play.
            each.source->Play();
            each.source->PlayOneShot(shot, 1.0f);
            EXPECT_TRUE(recorder.Playing().empty());
        }
    }
}
