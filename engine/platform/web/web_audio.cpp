#include "engine/platform/web/web_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include "engine/audio/channel_output.h"
#include "engine/audio/device_clip_cache.h"
#include "engine/core/log.h"

// Where emscripten's OpenAL keeps its Web Audio contexts: AL.contexts[id].audioCtx, the id being the
// ALCcontext handle. A context made before the page's first gesture starts "suspended" on phones and
// resumes only from the handler of a tap or key, so the page listens for one while any context is not
// running: a touch's pointerdown is no gesture to the browser but its touchend is, and a phone suspends
// the audio again after a call. Adding the same listener twice keeps one. JS comparisons are written ==
// since the preprocessor, which passes this code on, would split ===.
// clang-format off
EM_JS(void, KorvaneResumeAudioOnGesture, (), {
    var events = ['pointerdown', 'touchend', 'keydown'];
    var options = {capture: true, passive: true};
    var audioContexts = function() {
        return Object.values(AL.contexts).map(function(context) { return context.audioCtx; });
    };
    var resume = function() {
        // A resume outside a gesture fails with a console warning; where the browser tells, skip it.
        if (navigator.userActivation && !navigator.userActivation.isActive) return;
        audioContexts().forEach(function(audio) {
            var resumed = audio.state != 'running' ? audio.resume() : null;
            if (resumed) resumed.catch(function() {});
        });
    };
    var listen = function() {
        var running = audioContexts().every(function(audio) { return audio.state == 'running'; });
        events.forEach(function(name) {
            if (running) window.removeEventListener(name, resume, options);
            else window.addEventListener(name, resume, options);
        });
    };
    audioContexts().forEach(function(audio) { audio.addEventListener('statechange', listen); });
    listen();
});

EM_JS(int, KorvaneAudioContextRunning, (ALCcontext* context), {
    var entry = AL.contexts[context];
    return entry && entry.audioCtx.state == 'running' ? 1 : 0;
});
// clang-format on

namespace engine {
namespace {

// The source-spatialize extension's switch: off, a mono clip plays centred at full level, as the desktop
// mixer plays it, instead of through a panner that takes 3 dB off each side.
constexpr ALenum SourceSpatialize = 0x1214;

// Sounds started since the page opened, for the browser tests to read.
int voicesStarted = 0;

void Close(ALCdevice* device, ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint MakeBuffer(const SoundClip& clip) {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t>& samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("cannot prepare sound " + clip.Name() + ": OpenAL error " + std::to_string(error));
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

class WebAudio : public ChannelOutput {
public:
    WebAudio(ALCdevice* device, ALCcontext* context, const std::array<ALuint, VoiceChannels::Count>& sources)
        : device(device), context(context), sources(sources) {
        for (ALuint source : sources) alSourcei(source, SourceSpatialize, AL_FALSE);
        KorvaneResumeAudioOnGesture();
    }

    ~WebAudio() override {
        for (int channel = 0; channel < VoiceChannels::Count; ++channel) Detach(channel);
        alDeleteSources(VoiceChannels::Count, sources.data());
        buffers.Clear([](ALuint buffer) { alDeleteBuffers(1, &buffer); });
        Close(device, context);
    }

    // Only the sources that were playing are paused and played again: one that ended stays ended.
    void SetPaused(bool value) override {
        paused = value;
        for (int channel = 0; channel < VoiceChannels::Count; ++channel) {
            const ALuint source = Source(channel);
            bool& isHeld = held[static_cast<size_t>(channel)];
            if (paused && State(source) == AL_PLAYING) {
                alSourcePause(source);
                isHeld = true;
            } else if (!paused && isHeld) {
                alSourcePlay(source);
                isHeld = false;
            }
        }
    }

private:
    // A channel held by the pause still counts as playing, as on the desktop.
    bool Sounding(int channel) override {
        return held[static_cast<size_t>(channel)] || State(Source(channel)) == AL_PLAYING;
    }

    bool Start(int channel, const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) override {
        // Before the first gesture the audio clock stands still, so shots would pile up on their
        // channels and all burst out at the tap; the ambience may wait for it instead.
        if (!loop && !KorvaneAudioContextRunning(context)) return false;
        const ALuint buffer = buffers.For(clip, MakeBuffer, [this](ALuint released) { Release(released); });
        if (buffer == 0) return false;
        const ALuint source = Source(channel);
        alGetError();
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_GAIN, volume);
        // Started while paused, a sound waits for the resume, unheard.
        held[static_cast<size_t>(channel)] = paused;
        if (!paused) alSourcePlay(source);
        if (alGetError() != AL_NO_ERROR) {
            Detach(channel);
            return false;
        }
        ++voicesStarted;
        return true;
    }

    void ChangeVolume(int channel, float volume) override { alSourcef(Source(channel), AL_GAIN, volume); }

    void Halt(int channel) override {
        alSourceStop(Source(channel));
        held[static_cast<size_t>(channel)] = false;
    }

    ALuint Source(int channel) const { return sources[static_cast<size_t>(channel)]; }

    static ALint State(ALuint source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A source lets go of its buffer only once stopped.
    void Detach(int channel) {
        Halt(channel);
        alSourcei(Source(channel), AL_BUFFER, 0);
    }

    // A released clip's buffer may still be on a source; AL deletes no buffer in use, so its sound stops,
    // as the desktop mixer stops a chunk it frees.
    void Release(ALuint buffer) {
        for (int channel = 0; channel < VoiceChannels::Count; ++channel) {
            ALint attached = 0;
            alGetSourcei(Source(channel), AL_BUFFER, &attached);
            if (static_cast<ALuint>(attached) == buffer) Detach(channel);
        }
        alDeleteBuffers(1, &buffer);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<ALuint, VoiceChannels::Count> sources;
    std::array<bool, VoiceChannels::Count> held{};  // paused by us, or started while paused
    DeviceClipCache<ALuint> buffers;                // 0: AL refused the clip
    bool paused = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenWebAudio() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Audio::WarnNoSoundDevice("this browser has no Web Audio");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Close(device, context);
        Audio::WarnNoSoundDevice("the browser refused an audio context");
        return nullptr;
    }
    std::array<ALuint, VoiceChannels::Count> sources{};
    alGetError();
    alGenSources(VoiceChannels::Count, sources.data());
    if (alGetError() != AL_NO_ERROR) {
        Close(device, context);
        Audio::WarnNoSoundDevice("no sound sources");
        return nullptr;
    }
    return std::make_unique<WebAudio>(device, context, sources);
}

}  // namespace engine

// The number of sounds the page has started, read by the browser tests as Module._korvane_voices_started()
// to see the game's sounds reach the device.
extern "C" EMSCRIPTEN_KEEPALIVE int korvane_voices_started() {
    return engine::voicesStarted;
}

// 1 once the page's audio runs, that is after its first tap or key on a phone.
extern "C" EMSCRIPTEN_KEEPALIVE int korvane_audio_running() {
    ALCcontext* context = alcGetCurrentContext();
    return context ? KorvaneAudioContextRunning(context) : 0;
}
