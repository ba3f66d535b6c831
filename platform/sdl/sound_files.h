// The game's sounds are Ogg Vorbis files; 16-bit or float PCM WAV files serve too. Both
// are measured from their headers before anything is decoded, and an Ogg file is
// decoded here, never past the bound, into a WAV file the mixer takes as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/load_reports.h"

namespace sdl_backend {

// The longest sound taken. The game's own longest is 16 s of music
// ("Sounds/BGM/daremoinaisabaku.ogg"); five minutes is nearly twenty times that and holds
// a whole song. The mixer keeps it as 44100 Hz 16-bit stereo: at most 53 MB.
constexpr int kMaxSoundSeconds = 300;
// What decoding may produce before the mixer converts it: that long in stereo at
// 48000 Hz, the highest rate in common use (58 MB).
constexpr uint64_t kMaxDecodedSoundBytes = uint64_t{kMaxSoundSeconds} * 48000 * 2 * 2;

enum class SoundKind { Ogg, Wav };
struct SoundHeader {
  SoundKind kind;
  int lengthMs;
};

// What the headers say; nullopt, with the reason, for a file that is neither kind,
// is damaged, or plays longer than kMaxSoundSeconds.
std::optional<SoundHeader> ReadSoundHeader(const std::vector<uint8_t>& bytes, LoadFailure* failure);

// An Ogg Vorbis file's samples as a 16-bit PCM WAV file; nullopt, with the reason, when
// it is damaged or decodes past the bounds whatever its header said.
std::optional<std::vector<uint8_t>> OggToWav(const std::vector<uint8_t>& bytes, LoadFailure* failure);

}  // namespace sdl_backend
