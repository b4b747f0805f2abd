/*
 * Builds WAV files byte by byte and checks what the reader and the writer make of them. A test
 * changes a few fields of a default WavBytes, and Build turns them into bytes that go to LoadWav
 * by way of a file on disk, or straight to DecodeWav from memory. LoadWav reports a failure in the
 * log and DecodeWav in its error string, so the tests look for messages in different places. One
 * last test sends a clip through EncodeWav and back.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

using namespace engine;

namespace {

// A WAV file written field by field, so the reader is checked against the format itself and each
// broken case changes one thing.
struct WavBytes {
    // The format tag: 1 is integer PCM and 3 is floating point.
    int format = 1;
    int channels = 1;
    int sampleRate = 22050;
    int bits = 16;
    int blockAlign = -1;  // -1: what the format implies
    std::vector<std::uint8_t> data;
    int dataSizeExtra = 0;  // claims more sample bytes than are there
    bool withFormat = true;
    bool withData = true;
    bool extensible = false;          // the 40-byte fmt chunk tools write for WAVE_FORMAT_EXTENSIBLE
    bool oddChunkBeforeData = false;  // a padded chunk the reader must step over
    bool junkAfterBody = false;

    // Puts the chunks together in a fixed order: fmt, the odd chunk, then data. The body is
    // finished before the RIFF header is written, because the header needs its size.
    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> body;
        // Appends the low size bytes of v, lowest byte first, as RIFF stores numbers: put(22050,
        // 4) gives 0x22 0x56 0x00 0x00.
        auto put = [&](std::uint32_t v, int size) {
            for (int i = 0; i < size; ++i) body.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        // A chunk id is exactly four characters without a terminator, which is why "fmt " carries
        // a space.
        auto tag = [&](const char* t) { body.insert(body.end(), t, t + 4); };
        tag("WAVE");
        if (withFormat) {
            tag("fmt ");
            put(extensible ? 40 : 16, 4);
            // 0xFFFE is the extensible tag, 65534 in decimal. The real format then stands in the
            // sub-format further down.
            put(extensible ? 0xFFFE : format, 2);
            put(channels, 2);
            put(sampleRate, 4);
            // Bytes in one frame: 16-bit stereo gives 2 * 16 / 8 = 4. Zero is written as given,
            // since only a negative blockAlign asks for the derived value.
            const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
            put(sampleRate * align, 4);
            put(align, 2);
            put(bits, 2);
            if (extensible) {
                // The size of the extension that follows: 2 bytes of valid bits, 4 of channel mask
                // and 16 of GUID make 22. With this field and the basic 16 bytes that is the 40
                // announced above.
                put(22, 2);
                put(bits, 2);
                // The speaker mask: 3 is front left plus front right, 4 is front centre.
                put(channels == 2 ? 3 : 4, 4);
                put(format, 2);  // sub-format: the real format tag, then the rest of the GUID
                // These GUID bytes stay zero, and the extensible case must still load, so the
                // reader cannot insist on the standard ending.
                for (int i = 0; i < 14; ++i) body.push_back(0);
            }
        }
        if (oddChunkBeforeData) {
            tag("LIST");
            // The size says 3 although four bytes follow, because RIFF pads an odd chunk to an
            // even length without counting the pad. A reader that skips just 3 bytes would take
            // the zero for the start of the next chunk id.
            put(3, 4);
            body.insert(body.end(), {'a', 'b', 'c', 0});
        }
        if (withData) {
            tag("data");
            put(static_cast<std::uint32_t>(data.size()) + dataSizeExtra, 4);
            body.insert(body.end(), data.begin(), data.end());
        }
        std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
        // The RIFF size leaves out its own 8 header bytes. It also leaves out the junk, which is
        // appended later and so lies beyond the declared end.
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
        file.insert(file.end(), body.begin(), body.end());
        if (junkAfterBody) file.insert(file.end(), {'j', 'u', 'n', 'k', 1, 2, 3});
        return file;
    }
};

// The directory is under KORVANE_TEST_OUTPUT when that is set, otherwise under the system's
// temporary directory. Creating it again is harmless, so callers need no setup.
std::filesystem::path OutputDir() {
    const char* root = std::getenv("KORVANE_TEST_OUTPUT");
    auto dir = (root ? std::filesystem::path(root) : std::filesystem::temp_directory_path()) / "wav";
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = OutputDir() / name;
    // The stream is a temporary that is closed at the end of this statement, so the bytes are on
    // file before a caller opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Little-endian 16-bit samples.
std::vector<std::uint8_t> Pcm16(std::initializer_list<std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
        // Shifts the bit pattern as an unsigned value: -1000 is 0xFC18 and is written as 0x18,
        // 0xFC.
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8));
    }
    return bytes;
}

struct GoodCase {
    const char* name;
    WavBytes wav;
    int channels;
    int sampleRate;
    // Interleaved as in the clip, so stereo alternates left and right.
    std::vector<std::int16_t> samples;
};

// Starts from the defaults, 16-bit mono PCM at 22050 Hz, so a case states only what differs.
WavBytes With(auto change) {
    WavBytes wav;
    change(wav);
    return wav;
}

}  // namespace

TEST(WavFile, ReadsMonoAndStereoPcm) {
    const GoodCase cases[] = {
        {"mono16",
         With([](WavBytes& w) {
             w.data = Pcm16({0, 1000, -1000, 32767, -32768});
         }),
         1,
         22050,
         {0, 1000, -1000, 32767, -32768}},
        {"stereo16",
         With([](WavBytes& w) {
             w.channels = 2;
             w.sampleRate = 44100;
             w.data = Pcm16({10, -10, 20, -20});
         }),
         2,
         44100,
         {10, -10, 20, -20}},
        // 8-bit samples are unsigned around 128 and are widened to 16 bits.
        {"mono8",
         With([](WavBytes& w) {
             w.bits = 8;
             // Each byte becomes (value - 128) * 256: 255 gives 32512, 0 gives -32768 and 192
             // gives 16384.
             w.data = {128, 255, 0, 192};
         }),
         1,
         22050,
         {0, 127 * 256, -128 * 256, 64 * 256}},
        {"extensible",
         With([](WavBytes& w) {
             w.extensible = true;
             w.channels = 2;
             w.data = Pcm16({5, 6});
         }),
         2,
         22050,
         {5, 6}},
        {"padded_chunk",
         With([](WavBytes& w) {
             w.oddChunkBeforeData = true;
             w.data = Pcm16({7, 8});
         }),
         1,
         22050,
         {7, 8}},
        {"junk_after",
         With([](WavBytes& w) {
             w.junkAfterBody = true;
             w.data = Pcm16({9});
         }),
         1,
         22050,
         {9}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto clip = LoadWav(WriteFile(std::string(c.name) + ".wav", c.wav.Build()));
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(log.Lines().empty());
        // The clip is named after the file without its extension.
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.sampleRate);
        EXPECT_EQ(clip->Samples(), c.samples);
        EXPECT_EQ(clip->Frames(), static_cast<int>(c.samples.size()) / c.channels);
    }
}

TEST(WavFile, LengthIsFramesOverSampleRate) {
    WavBytes wav;
    wav.channels = 2;
    wav.sampleRate = 8000;
    // This comes to 24000 bytes. At 4 bytes a frame that is 6000 frames, and 6000 / 8000 is 0.75
    // s.
    wav.data.resize(8000 * 2 * 2 * 3 / 4);  // 0.75 s of stereo frames
    std::string error;
    const auto bytes = wav.Build();
    const auto clip = DecodeWav(std::as_bytes(std::span(bytes)), "tone", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Frames(), 6000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
}

TEST(WavFile, BrokenOrMissingFileGivesOneErrorNamingItAndNoClip) {
    struct BrokenCase {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const BrokenCase cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"not_riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF WAVE file"},
        {"no_fmt", With([](WavBytes& w) { w.withFormat = false; }).Build(), "no fmt chunk"},
        {"no_data", With([](WavBytes& w) { w.withData = false; }).Build(), "no data chunk"},
        {"float", With([](WavBytes& w) {
                      w.format = 3;
                      w.bits = 32;
                  }).Build(),
         "not PCM samples (format 3)"},
        {"extensible_float", With([](WavBytes& w) {
                                 // The sub-format is what makes this file unreadable, yet the
                                 // message gives the outer tag, 65534, and not 3.
                                 w.extensible = true;
                                 w.format = 3;
                             }).Build(),
         "not PCM samples (format 65534)"},
        {"bits24", With([](WavBytes& w) { w.bits = 24; }).Build(), "24-bit samples"},
        {"surround", With([](WavBytes& w) { w.channels = 6; }).Build(), "6 channels"},
        {"rate0", With([](WavBytes& w) { w.sampleRate = 0; }).Build(), "sample rate 0"},
        {"bad_frame_size", With([](WavBytes& w) { w.blockAlign = 3; }).Build(), "frame size 3"},
        {"cut_short", With([](WavBytes& w) {
                          w.data = Pcm16({1, 2});
                          // The chunk claims 104 bytes where only 4 follow.
                          w.dataSizeExtra = 100;
                      }).Build(),
         "cut short"},
        {"half_frame", With([](WavBytes& w) {
                           w.channels = 2;
                           // Three samples are 6 bytes and a stereo frame is 4, so the second
                           // frame is only half there.
                           w.data = Pcm16({1, 2, 3});
                       }).Build(),
         "end inside a frame"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = WriteFile(std::string(c.name) + ".wav", c.bytes);
        // A new capture for each case, so the single line counted below belongs to this load
        // alone.
        LogCapture log;
        EXPECT_EQ(LoadWav(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    }

    LogCapture log;
    const auto missing = OutputDir() / "never_written.wav";
    EXPECT_EQ(LoadWav(missing), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"cannot load sound " + missing.string() + ": it does not exist"});
}

TEST(WavFile, EncodedClipDecodesToTheSameSound) {
    const SoundClip clip("chord", 2, 48000, {0, -1, 32767, -32768, 1234, -4321});
    const auto bytes = EncodeWav(clip);
    std::string error;
    const auto decoded = DecodeWav(bytes, "chord", error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->Channels(), 2);
    EXPECT_EQ(decoded->SampleRate(), 48000);
    EXPECT_EQ(decoded->Samples(), clip.Samples());
    // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header make 44, and six 16-bit
    // samples add 12.
    EXPECT_EQ(bytes.size(), 44u + 12u);
}
