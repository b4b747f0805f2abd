#pragma once
// Which device channel a sound takes and which voice answers for it, kept apart from the device calls so
// that every sound backend hands out voices by the same rules and the game hears the same thing on each.
//
// Channels [0, LoopChannels) carry loops and [LoopChannels, Count) one-shots: an ambience keeps its
// channel however many shots are fired, and shots beyond their channels are dropped, not queued. A loop
// borrows a one-shot channel only when every loop channel is taken.
#include <array>

#include "engine/audio/audio_output.h"

namespace engine {

class VoiceChannels {
public:
    static constexpr int LoopChannels = 8;
    static constexpr int Count = 32;

    // The channel a new sound takes, or -1 when it is dropped. sounding(channel) asks the device whether
    // the channel still plays; one held by the global pause does.
    template <class Sounding>
    int PickChannel(bool loop, Sounding&& sounding) const {
        const int loopChannel = loop ? FirstSilent(0, LoopChannels, sounding) : -1;
        return loopChannel >= 0 ? loopChannel : FirstSilent(LoopChannels, Count, sounding);
    }

    // Gives the channel to a new voice; the voice that had it before no longer answers for it.
    VoiceId Claim(int channel);
    // The channel the voice still owns, or -1 for no voice, a stopped one or one whose channel was
    // taken over.
    int ChannelOf(VoiceId voice) const;
    // A stopped voice lets its channel go; a stale one changes nothing.
    void Release(VoiceId voice);

private:
    // A voice names its channel in its low bits and a serial above them.
    static constexpr int ChannelBits = 6;
    static_assert(Count <= 1 << ChannelBits);

    template <class Sounding>
    static int FirstSilent(int first, int end, Sounding& sounding) {
        for (int channel = first; channel < end; ++channel)
            if (!sounding(channel)) return channel;
        return -1;
    }

    std::array<VoiceId, Count> owners{};
    VoiceId nextSerial = 1;
};

}  // namespace engine
