/*
 * Turns WAV bytes into a SoundClip of 16-bit samples and writes a clip back as WAV bytes. The path
 * overload of LoadWav reads the file and hands its bytes to the other overload, which calls
 * DecodeWav. DecodeWav walks the chunks, has ReadFormat check the layout and widens the samples
 * only after the walk, so the fmt and data chunks may come in either order. Faults travel as text
 * in an error string, which DecodeWav returns and LoadWav logs. The byte readers do no bounds
 * checks, so their callers establish the length first.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <optional>

#include "engine/assets/pack_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;

// Builds the value lowest byte first, so the result does not depend on the host's byte order. The
// caller must make sure that at + 3 is inside bytes.
std::uint32_t Read32(std::span<const std::byte> bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::byte> bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1])
                                                                             << 8);
}

// The array size of 5 is four letters and the literal's terminator, so a tag of any other length
// does not compile.
bool IsTag(std::span<const std::byte> bytes, size_t at, const char (&tag)[5]) {
    for (size_t i = 0; i < 4; ++i)
        if (static_cast<char>(bytes[at + i]) != tag[i]) return false;
    return true;
}

struct Format {
    std::uint16_t tag;
    int channels;
    int sampleRate;
    int blockAlign;
    int bits;
};

// The sample layout of a fmt chunk, or the reason it cannot play.
std::optional<Format> ReadFormat(std::span<const std::byte> chunk, std::string& error) {
    // The fields read below end at byte 16; a shorter chunk would be read past its end.
    if (chunk.size() < 16) {
        error = "the fmt chunk is too short";
        return std::nullopt;
    }
    // The rate is stored unsigned: a value of 2^31 or more turns negative in the cast and is then
    // refused by the sampleRate test.
    Format format{Read16(chunk, 0), Read16(chunk, 2), static_cast<int>(Read32(chunk, 4)), Read16(chunk, 12),
                  Read16(chunk, 14)};
    // The extensible header names its real format in the first two bytes of its sub-format.
    const bool extensiblePcm =
        format.tag == ExtensibleFormat && chunk.size() >= 40 && Read16(chunk, 24) == PcmFormat;
    // The first test that fails names the fault. Channels and bits are already limited when the
    // frame size is compared, so an accepted blockAlign is 1, 2 or 4 (16-bit stereo: 2 * 16 / 8 =
    // 4). DecodeWav relies on this when it divides by it.
    if (format.tag != PcmFormat && !extensiblePcm)
        error = "not PCM samples (format " + std::to_string(format.tag) + ")";
    else if (format.channels != 1 && format.channels != 2)
        error = std::to_string(format.channels) + " channels (only mono or stereo play)";
    else if (format.bits != 8 && format.bits != 16)
        error = std::to_string(format.bits) + "-bit samples (only 8- or 16-bit play)";
    else if (format.sampleRate <= 0)
        error = "sample rate " + std::to_string(format.sampleRate);
    else if (format.blockAlign != format.channels * format.bits / 8)
        error = "frame size " + std::to_string(format.blockAlign) + " does not match the format";
    else
        return format;
    return std::nullopt;
}

std::vector<std::int16_t> WidenSamples(std::span<const std::byte> data, int bits) {
    std::vector<std::int16_t> samples;
    // Anything but 16 is treated as 8 bits, which holds because ReadFormat lets only these two
    // through.
    if (bits == 16) {
        samples.resize(data.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(Read16(data, i * 2));
    } else {
        // 8-bit WAV samples are unsigned around 128.
        samples.resize(data.size());
        // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
    }
    return samples;
}

// Appends the low `size` bytes, lowest first: 300 in two bytes is written as 44, then 1.
void Put(std::vector<std::byte>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i) & 0xFF));
}

void PutTag(std::vector<std::byte>& out, const char (&tag)[5]) {
    for (size_t i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

}  // namespace

std::shared_ptr<SoundClip> DecodeWav(std::span<const std::byte> bytes, std::string name, std::string& error) {
    // The length test must come first, as the tag tests read up to byte 11.
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    // Some writers leave junk after the RIFF body; it is not part of the file.
    const size_t end = std::min<size_t>(bytes.size(), size_t{Read32(bytes, 4)} + 8);
    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    // A chunk header is a 4-byte tag and a 4-byte size; a shorter remainder ends the walk without
    // an error. Chunks with other tags are stepped over, and a repeated fmt or data chunk replaces
    // the earlier one.
    for (size_t at = 12; at + 8 <= end;) {
        const size_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= end, so this subtraction cannot wrap, while body +
        // size could where size_t has 32 bits.
        if (size > end - body) {
            error = "the file is cut short";
            return nullptr;
        }
        const auto chunk = bytes.subspan(body, size);
        if (IsTag(bytes, at, "fmt ")) {
            format = ReadFormat(chunk, error);
            if (!format) return nullptr;
        } else if (IsTag(bytes, at, "data")) {
            data = chunk;
        }
        // A 5-byte body at 20 puts the next header at 26. If the last chunk lacks its pad byte, at
        // merely passes end and the loop stops.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format) {
        error = "no fmt chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    // In 16-bit stereo, 10 data bytes leave 10 % 4 = 2 and are refused. An empty data chunk passes
    // with remainder 0.
    if (data->size() % format->blockAlign != 0) {
        error = "the samples end inside a frame";
        return nullptr;
    }
    return std::make_shared<SoundClip>(std::move(name), format->channels, format->sampleRate,
                                       WidenSamples(*data, format->bits));
}

std::shared_ptr<SoundClip> LoadWav(std::span<const std::byte> bytes, const std::filesystem::path& file) {
    std::string error;
    std::shared_ptr<SoundClip> clip = DecodeWav(bytes, file.stem().string(), error);
    if (!clip) Log::Error("cannot load sound " + file.string() + ": " + error);
    return clip;
}

std::shared_ptr<SoundClip> LoadWav(const std::filesystem::path& path) {
    std::string reason;
    const auto bytes = ReadRegularFile(path, PackFileCaps::Sound, reason);
    if (!bytes) {
        Log::Error("cannot load sound " + path.string() + ": it " + reason);
        return nullptr;
    }
    return LoadWav(std::as_bytes(std::span(*bytes)), path);
}

std::vector<std::byte> EncodeWav(const SoundClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    const auto frameBytes = static_cast<std::uint32_t>(clip.Channels() * 2);
    std::vector<std::byte> out;
    // The 44 bytes are 12 for the RIFF header, 24 for the fmt chunk and 8 for the data chunk's
    // header.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so 44 - 8 = 36 is added to the samples;
    // DecodeWav adds the 8 back.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, PcmFormat, 2);
    Put(out, static_cast<std::uint32_t>(clip.Channels()), 2);
    Put(out, static_cast<std::uint32_t>(clip.SampleRate()), 4);
    Put(out, static_cast<std::uint32_t>(clip.SampleRate()) * frameBytes, 4);
    Put(out, frameBytes, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    // Two bytes per sample keep the data chunk even, so no pad byte is needed.
    for (std::int16_t sample : clip.Samples()) Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace engine
