#pragma once
// WAV (RIFF, PCM) sound files. Mono or stereo; 16-bit samples are taken as they are and 8-bit ones are
// widened to 16 bits (a lossless step that lets a tool's 8-bit export play). Anything else — float or
// 24-bit samples, more than two channels, compressed formats — is refused with a reason.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

// The clip named after the file's stem, or null with one error line naming the file and the fault (a
// file that is not a regular one, or larger than the pack's sound cap, is not read).
std::shared_ptr<SoundClip> LoadWav(const std::filesystem::path& path);
// The same for the bytes already read from `file`.
std::shared_ptr<SoundClip> LoadWav(std::span<const std::byte> bytes, const std::filesystem::path& file);

// The clip in the bytes of a WAV file, or null with the fault in `error`.
std::shared_ptr<SoundClip> DecodeWav(std::span<const std::byte> bytes, std::string name, std::string& error);

// A canonical 16-bit PCM WAV file of the clip: what DecodeWav reads back to the same samples.
std::vector<std::byte> EncodeWav(const SoundClip& clip);

}  // namespace engine
