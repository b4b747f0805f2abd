/*
 * Checks, without a sound device, which channel a new sound gets, how long a voice answers for its
 * channel, and when cached copies of clips are made and released. PickChannel learns what is
 * sounding from a predicate, so a case is simply a set of busy channels. The cache works through
 * callbacks passed in with the call, and here they record into vectors that the test compares.
 */
#include "engine/audio/voice_channels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/device_clip_cache.h"

using namespace engine;

namespace {

// Leaves end out, so Range(0, Loops) is exactly the loop channels and Range(Loops, All) the shot
// channels.
std::set<int> Range(int first, int end) {
    std::set<int> channels;
    for (int channel = first; channel < end; ++channel) channels.insert(channel);
    return channels;
}

struct PickCase {
    const char* what;
    bool loop;
    std::set<int> sounding;
    // The channel picked, or -1 when the sound is dropped.
    int expected;
};

}  // namespace

TEST(VoiceChannels, LoopsKeepTheirChannelsAndShotsPastTheLastChannelAreDropped) {
    constexpr int Loops = VoiceChannels::LoopChannels;
    constexpr int All = VoiceChannels::Count;
    const std::vector<PickCase> cases = {
        {"a loop takes the first loop channel", true, {}, 0},
        {"a loop takes the first silent loop channel", true, {0, 1, 3}, 2},
        {"a loop borrows a shot channel only when every loop channel plays", true, Range(0, Loops), Loops},
        {"a borrowing loop skips shot channels in use", true, Range(0, Loops + 2), Loops + 2},
        {"a loop is dropped when every channel plays", true, Range(0, All), -1},
        {"a shot never takes a loop channel", false, {}, Loops},
        {"a shot takes the first silent shot channel", false, {Loops, Loops + 1}, Loops + 2},
        {"a shot past the last channel is dropped though loop channels are silent", false, Range(Loops, All),
         -1},
    };
    // Picking claims nothing, so one const object serves all the cases.
    const VoiceChannels channels;
    for (const PickCase& c : cases) {
        const int picked =
            channels.PickChannel(c.loop, [&](int channel) { return c.sounding.contains(channel); });
        EXPECT_EQ(picked, c.expected) << c.what;
    }
}

TEST(VoiceChannels, AVoiceAnswersForItsChannelUntilStoppedOrTakenOver) {
    VoiceChannels channels;
    const VoiceId first = channels.Claim(9);
    const VoiceId other = channels.Claim(3);
    EXPECT_EQ(channels.ChannelOf(first), 9);
    EXPECT_EQ(channels.ChannelOf(other), 3);

    // The channel reused by a later sound: the earlier voice must not reach it.
    const VoiceId second = channels.Claim(9);
    // Both voices were claimed on channel 9, so an id has to tell more than its channel.
    EXPECT_NE(second, first);
    EXPECT_EQ(channels.ChannelOf(first), -1);
    EXPECT_EQ(channels.ChannelOf(second), 9);
    channels.Release(first);
    EXPECT_EQ(channels.ChannelOf(second), 9) << "a stale voice let go of its successor's channel";

    channels.Release(second);
    EXPECT_EQ(channels.ChannelOf(second), -1);
    EXPECT_EQ(channels.ChannelOf(other), 3);

    // None of these may answer for a channel: zero, a negative id, 104 from (1 << 6) | 40, and the
    // number right after a voice that is still live.
    for (VoiceId none : {VoiceId{0}, VoiceId{-1}, VoiceId{(1 << 6) | 40}, other + 1})
        EXPECT_EQ(channels.ChannelOf(none), -1) << none;
}

TEST(DeviceClipCache, MakesOneCopyPerClipAndLetsGoOfReleasedClips) {
    std::vector<std::string> made;
    std::vector<int> released;
    const auto make = [&](const SoundClip& clip) {
        made.push_back(clip.Name());
        // The copy's number is the count of makes so far, with the refused one counted: shot gets
        // 1, refused uses up 2 but returns 0, wave gets 3 and horn 4.
        return clip.Name() == "refused" ? 0 : static_cast<int>(made.size());
    };
    const auto release = [&](int copy) { released.push_back(copy); };
    const auto clip = [](const char* name) {
        return std::make_shared<const SoundClip>(name, 1, 8000, std::vector<std::int16_t>(8));
    };
    DeviceClipCache<int> cache;

    const auto shot = clip("shot");
    const auto refused = clip("refused");
    EXPECT_EQ(cache.For(shot, make, release), 1);
    EXPECT_EQ(cache.For(shot, make, release), 1);
    EXPECT_EQ(cache.For(refused, make, release), 0);
    EXPECT_EQ(cache.For(refused, make, release), 0);  // refused once, not asked again
    EXPECT_EQ(made, (std::vector<std::string>{"shot", "refused"}));

    auto wave = clip("wave");
    EXPECT_EQ(cache.For(wave, make, release), 3);
    // This drops the test's only hold on the clip. Copy 3 is released later, when horn is made,
    // which shows that the cache does not keep the clip itself alive.
    wave.reset();
    EXPECT_TRUE(released.empty()) << "a copy goes only when a new one is made";
    const auto horn = clip("horn");
    EXPECT_EQ(cache.For(horn, make, release), 4);
    EXPECT_EQ(released, std::vector<int>{3});

    released.clear();
    cache.Clear(release);
    // Compared as a set, so the order in which Clear releases is left open. Copy 3 went earlier,
    // which leaves shot's 1 and horn's 4.
    EXPECT_EQ(std::set<int>(released.begin(), released.end()), (std::set<int>{1, 4}));  // never the refusal
}
