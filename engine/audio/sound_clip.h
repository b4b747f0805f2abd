#pragma once
// A sound held in memory as 16-bit samples, interleaved when stereo. Clips are shared: the content
// catalogue, the sources that play them and the sound device's own copies all hold the same one.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SoundClip {
public:
    // channels is 1 or 2; samples holds frames × channels values.
    SoundClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    // Samples per channel.
    int Frames() const { return static_cast<int>(samples.size()) / channels; }
    float Length() const;

private:
    std::string name;
    int channels;
    int sampleRate;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
