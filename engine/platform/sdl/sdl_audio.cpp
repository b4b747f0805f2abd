#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/channel_output.h"
#include "engine/audio/device_clip_cache.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/alsa_messages.h"

namespace engine {
namespace {

int MixerLevel(float volume) {
    return static_cast<int>(std::nearbyint(volume * MIX_MAX_VOLUME));
}

// The mixer's copy of a clip in the device's format. The clip goes to the mixer as a WAV image so that
// the mixer does the resampling and channel mapping.
Mix_Chunk* MakeChunk(const SoundClip& clip) {
    const std::vector<std::byte> image = EncodeWav(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
    if (!chunk) Log::Error("cannot prepare sound " + clip.Name() + ": " + Mix_GetError());
    return chunk;
}

class SdlAudio : public ChannelOutput {
public:
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        chunks.Clear(Mix_FreeChunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void SetPaused(bool value) override {
        paused = value;
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    bool Sounding(int channel) override { return Mix_Playing(channel); }

    bool Start(int channel, const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = chunks.For(clip, MakeChunk, Mix_FreeChunk);
        if (!chunk) return false;
        // Started while paused, a sound must not be heard before the pause holds it.
        Mix_Volume(channel, paused ? 0 : MixerLevel(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return false;
        if (paused) {
            Mix_Pause(channel);
            Mix_Volume(channel, MixerLevel(volume));
        }
        return true;
    }

    void ChangeVolume(int channel, float volume) override { Mix_Volume(channel, MixerLevel(volume)); }
    void Halt(int channel) override { Mix_HaltChannel(channel); }

    DeviceClipCache<Mix_Chunk*> chunks;  // a null chunk: the mixer refused the clip
    bool paused = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio() {
    // Without a device the warning below says why in one line; ALSA's own account of the search is held
    // back, and printed only when a device opens after all.
    HeldAlsaMessages alsa;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Audio::WarnNoSoundDevice(SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Audio::WarnNoSoundDevice(reason);
        return nullptr;
    }
    alsa.Print();
    Mix_AllocateChannels(VoiceChannels::Count);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
