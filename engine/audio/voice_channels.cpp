/*
 * Packs a serial and a channel into each voice number, so a stale voice fails the owner comparison
 * once its channel is released or claimed again.
 */
#include "engine/audio/voice_channels.h"

namespace engine {

VoiceId VoiceChannels::Claim(int channel) {
    // Serial 1 on channel 3 gives 1 * 64 + 3 = 67.
    const VoiceId voice = (nextSerial++ << ChannelBits) | channel;
    owners[static_cast<size_t>(channel)] = voice;
    return voice;
}

int VoiceChannels::ChannelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & ((1 << ChannelBits) - 1));
    return voice > 0 && channel < Count && owners[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void VoiceChannels::Release(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) owners[static_cast<size_t>(channel)] = 0;
}

}  // namespace engine
