#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/wav_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Channels [0, LoopChannels) carry loops and [LoopChannels, ChannelCount) one-shots: an ambience keeps
// its channel however many shots are fired, and shots beyond their channels are dropped, not queued.
constexpr int LoopChannels = 8;
constexpr int ChannelCount = 32;
// A voice names its channel in its low bits and a serial above them, so a channel reused by a later
// sound no longer answers to the earlier voice.
constexpr int ChannelBits = 6;
static_assert(ChannelCount <= 1 << ChannelBits);

int MixerLevel(float volume) {
    return static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudio : public AudioOutput {
public:
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [key, cached] : chunks)
            if (cached.chunk) Mix_FreeChunk(cached.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) override {
        if (!clip || clip->Frames() == 0) return 0;
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        // A loop borrows a one-shot channel only when every loop channel is taken.
        const int loopChannel = loop ? FreeChannel(0, LoopChannels) : -1;
        const int channel = loopChannel >= 0 ? loopChannel : FreeChannel(LoopChannels, ChannelCount);
        if (channel < 0) return 0;
        // Started while paused, a sound must not be heard before the pause holds it.
        Mix_Volume(channel, paused ? 0 : MixerLevel(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        if (paused) {
            Mix_Pause(channel);
            Mix_Volume(channel, MixerLevel(volume));
        }
        const VoiceId voice = (nextSerial++ << ChannelBits) | channel;
        channelVoice[static_cast<size_t>(channel)] = voice;
        return voice;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (Owns(voice)) Mix_Volume(ChannelOf(voice), MixerLevel(volume));
    }

    void Stop(VoiceId voice) override {
        if (!Owns(voice)) return;
        Mix_HaltChannel(ChannelOf(voice));
        channelVoice[static_cast<size_t>(ChannelOf(voice))] = 0;
    }

    bool IsPlaying(VoiceId voice) override { return Owns(voice) && Mix_Playing(ChannelOf(voice)); }

    void SetPaused(bool value) override {
        paused = value;
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    struct CachedChunk {
        std::weak_ptr<const SoundClip> clip;
        Mix_Chunk* chunk;  // null when the mixer refused the clip, so it is reported once
    };

    static int ChannelOf(VoiceId voice) { return static_cast<int>(voice & ((1 << ChannelBits) - 1)); }
    bool Owns(VoiceId voice) const {
        const int channel = ChannelOf(voice);
        return voice > 0 && channel < ChannelCount && channelVoice[static_cast<size_t>(channel)] == voice;
    }

    static int FreeChannel(int first, int end) {
        for (int channel = first; channel < end; ++channel)
            if (!Mix_Playing(channel)) return channel;
        return -1;
    }

    // The mixer's copy of the clip in the device's format, made on its first play. The clip goes to the
    // mixer as a WAV image so that the mixer does the resampling and channel mapping.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const SoundClip>& clip) {
        auto it = chunks.find(clip.get());
        if (it != chunks.end() && it->second.clip.lock() == clip) return it->second.chunk;
        ForgetReleasedClips();
        const std::vector<std::byte> image = EncodeWav(*clip);
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
        if (!chunk) Log::Error("cannot prepare sound " + clip->Name() + ": " + Mix_GetError());
        chunks[clip.get()] = {clip, chunk};
        return chunk;
    }

    // A clip released by the game may leave its address to a new one; its chunk goes with it.
    void ForgetReleasedClips() {
        std::erase_if(chunks, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
            return true;
        });
    }

    std::map<const SoundClip*, CachedChunk> chunks;
    std::array<VoiceId, ChannelCount> channelVoice{};
    VoiceId nextSerial = 1;
    bool paused = false;
};

void WarnNoSound(const char* reason) {
    Log::Warning(std::string("no sound device (") + reason + "): sound is off");
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnNoSound(SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        WarnNoSound(reason.c_str());
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
