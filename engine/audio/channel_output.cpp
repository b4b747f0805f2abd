/*
 * Maps voices to device channels: Play picks a channel, starts it and claims it for a new voice;
 * the other calls look the channel up again and leave the device alone when it is negative.
 */
#include "engine/audio/channel_output.h"

#include <algorithm>

namespace engine {
namespace {
// One-shot scales can push a volume past 1: 1.0 × 1.5 arrives as 1.5 and plays at 1.
float DeviceVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

VoiceId ChannelOutput::Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) {
    if (!clip || clip->Frames() == 0) return 0;
    const int channel = channels.PickChannel(loop, [this](int c) { return Sounding(c); });
    if (channel < 0 || !Start(channel, clip, DeviceVolume(volume), loop)) return 0;
    // Claimed only after Start succeeds, so a refused sound yields no voice.
    return channels.Claim(channel);
}

void ChannelOutput::SetVolume(VoiceId voice, float volume) {
    if (const int channel = channels.ChannelOf(voice); channel >= 0)
        ChangeVolume(channel, DeviceVolume(volume));
}

void ChannelOutput::Stop(VoiceId voice) {
    if (const int channel = channels.ChannelOf(voice); channel >= 0) Halt(channel);
    channels.Release(voice);
}

bool ChannelOutput::IsPlaying(VoiceId voice) {
    const int channel = channels.ChannelOf(voice);
    return channel >= 0 && Sounding(channel);
}

}  // namespace engine
