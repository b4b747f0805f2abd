#pragma once
// An AudioOutput over a device that plays on numbered channels. It turns voices into channels by the
// rules of VoiceChannels, so that every backend hands out the same voices and only says how its device
// starts, changes, halts and reports a channel.
#include "engine/audio/voice_channels.h"

namespace engine {

class ChannelOutput : public AudioOutput {
public:
    VoiceId Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) final;
    void SetVolume(VoiceId voice, float volume) final;
    void Stop(VoiceId voice) final;
    bool IsPlaying(VoiceId voice) final;

protected:
    // The device's side. Volumes arrive held to 0..1.
    // Whether the channel still plays; one held by the global pause does.
    virtual bool Sounding(int channel) = 0;
    // Starts the clip, which has frames, on a silent channel; a sound started while paused must stay
    // unheard until the resume. False when the device will not start it.
    virtual bool Start(int channel, const std::shared_ptr<const SoundClip>& clip, float volume,
                       bool loop) = 0;
    virtual void ChangeVolume(int channel, float volume) = 0;
    virtual void Halt(int channel) = 0;

private:
    VoiceChannels channels;
};

}  // namespace engine
