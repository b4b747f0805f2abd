/*
 * Drives ChannelOutput through an in-memory device and checks both ends of it. Play, SetVolume and
 * Stop go in at the public side, and what passes through Start, ChangeVolume and Halt is read back
 * from the device's map and set. A sound counts as playing just as long as its channel has an
 * entry in that map.
 */
#include "engine/audio/channel_output.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace engine;

namespace {

// A device that keeps what each channel plays, and can be told to refuse a start or to end a channel.
class FakeDevice : public ChannelOutput {
public:
    std::map<int, float> volumes;  // the channels playing, at their device volume
    std::set<int> halted;
    bool refuse = false;

    void SetPaused(bool) override {}
    // Plays the part of a sound running out by itself, so nothing is added to halted.
    void End(int channel) { volumes.erase(channel); }

private:
    bool Sounding(int channel) override { return volumes.contains(channel); }
    bool Start(int channel, const std::shared_ptr<const SoundClip>&, float volume, bool) override {
        if (refuse) return false;
        volumes[channel] = volume;
        return true;
    }
    // at() throws for a channel that is not playing, so a change sent to a silent one fails the
    // test instead of adding an entry.
    void ChangeVolume(int channel, float volume) override { volumes.at(channel) = volume; }
    void Halt(int channel) override {
        halted.insert(channel);
        volumes.erase(channel);
    }
};

std::shared_ptr<const SoundClip> Clip(int frames) {
    return std::make_shared<const SoundClip>("clip", 1, 8000,
                                             std::vector<std::int16_t>(static_cast<size_t>(frames)));
}

}  // namespace

TEST(ChannelOutput, AStaleVoiceNeverReachesTheSoundThatTookItsChannel) {
    FakeDevice device;
    const auto clip = Clip(100);
    const VoiceId first = device.Play(clip, 0.5f, false);
    ASSERT_NE(first, 0);
    device.End(VoiceChannels::LoopChannels);  // the shot ends by itself; the next one reuses its channel
    const VoiceId second = device.Play(clip, 0.5f, false);
    ASSERT_NE(second, 0);

    EXPECT_FALSE(device.IsPlaying(first));
    device.SetVolume(first, 0.1f);
    device.Stop(first);
    // A Halt from the stale voice would fill this set, and a ChangeVolume would leave 0.1 on the
    // channel instead of 0.5.
    EXPECT_TRUE(device.halted.empty());
    EXPECT_EQ(device.volumes.at(VoiceChannels::LoopChannels), 0.5f);
    EXPECT_TRUE(device.IsPlaying(second));

    device.Stop(second);
    EXPECT_FALSE(device.IsPlaying(second));
    EXPECT_EQ(device.halted, std::set<int>{VoiceChannels::LoopChannels});
}

TEST(ChannelOutput, VolumesReachTheDeviceHeldToTheUnitRange) {
    FakeDevice device;
    // A loop on an idle device lands on channel 0, which is where the volumes are read back.
    const VoiceId loud = device.Play(Clip(100), 1.4f, true);
    EXPECT_EQ(device.volumes.at(0), 1.0f);
    device.SetVolume(loud, -0.5f);
    EXPECT_EQ(device.volumes.at(0), 0.0f);
    device.SetVolume(loud, 0.28f);
    EXPECT_EQ(device.volumes.at(0), 0.28f);
}

TEST(ChannelOutput, NothingStartsForAnEmptyClipOrARefusingDevice) {
    FakeDevice device;
    EXPECT_EQ(device.Play(nullptr, 1.0f, false), 0);
    EXPECT_EQ(device.Play(Clip(0), 1.0f, false), 0);
    device.refuse = true;
    // This clip is playable, so the 0 can only come from the refused Start.
    EXPECT_EQ(device.Play(Clip(100), 1.0f, true), 0);
    EXPECT_TRUE(device.volumes.empty());
}
