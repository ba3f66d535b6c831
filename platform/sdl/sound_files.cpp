/*
 * Checks and converts sound files held in memory. ReadSoundHeader tells Ogg from WAV by their
 * first bytes and measures the length from headers alone. For Ogg it opens libvorbisfile through
 * OggFile, which reads the byte vector via the Read, Seek and Tell callbacks; for WAV it walks the
 * RIFF chunks. OggToWav decodes through the same OggFile into 16-bit samples placed after 44
 * reserved bytes, then writes the WAV header once the data length is known. Every rejection passes
 * through Refuse, which fills the optional LoadFailure and returns nullopt.
 */
#include "platform/sdl/sound_files.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace sdl_backend {
namespace {

// A cursor over a borrowed vector, which must outlive it; Seek's range check and Read's clamping
// keep at within 0..size.
struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  if (size == 0) return 0;
  // Only whole items are copied: with 10 bytes left and size 4, two items (8 bytes) are returned
  // and 2 bytes stay unread.
  const size_t items = std::min(count, (r->bytes->size() - r->at) / size);
  std::memcpy(out, r->bytes->data() + r->at, items * size);
  r->at += items * size;
  return items;
}

// Seeks from the start, the cursor or the end as fseek does; a target outside 0..size returns -1
// and leaves the cursor where it was.
int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
  if (whence == SEEK_END) to += size;
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

std::nullopt_t Refuse(LoadFailure* failure, LoadProblem problem, std::string detail = {}) {
  if (failure != nullptr) *failure = LoadFailure{problem, std::move(detail)};
  return std::nullopt;
}

struct VorbisWords {
  int code;
  const char* words;
};
constexpr VorbisWords kVorbisWords[] = {
    {OV_EREAD, "it cannot be read"},          {OV_EFAULT, "the decoder failed"},
    {OV_EIMPL, "it uses an unsupported feature"}, {OV_EINVAL, "it makes no sense"},
    {OV_ENOTVORBIS, "it holds no Vorbis sound"},  {OV_EBADHEADER, "its Vorbis header is damaged"},
    {OV_EVERSION, "its Vorbis version is unknown"}, {OV_EBADLINK, "a link of it is damaged"},
    {OV_ENOSEEK, "it cannot be searched"},
};

std::string VorbisError(int code) {
  for (const VorbisWords& entry : kVorbisWords) {
    if (entry.code == code) return entry.words;
  }
  return "libvorbisfile error " + std::to_string(code);
}

std::string LengthDetail(int64_t frames, int64_t rate) {
  return std::to_string(frames / rate) + " s; at most " + std::to_string(kMaxSoundSeconds) + " s";
}

// At 44100 Hz the limit is 300 * 44100 = 13,230,000 frames; one frame more is too long.
bool TooLong(int64_t frames, int64_t rate) { return frames > int64_t{kMaxSoundSeconds} * rate; }

// An open Ogg Vorbis stream, closed with the object.
class OggFile {
 public:
  explicit OggFile(const std::vector<uint8_t>& bytes) : reader_{&bytes} {
    // No close callback: the stream owns neither the reader nor the bytes.
    const ov_callbacks callbacks{sdl_backend::Read, Seek, nullptr, Tell};
    openError_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks);
  }
  ~OggFile() {
    // Only a stream that opened is cleared.
    if (openError_ == 0) ov_clear(&file_);
  }
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  int openError() const { return openError_; }
  OggVorbis_File* get() { return &file_; }

 private:
  Reader reader_;
  OggVorbis_File file_{};
  int openError_ = 0;
};

std::optional<SoundHeader> OggHeader(const std::vector<uint8_t>& bytes, LoadFailure* failure) {
  OggFile ogg(bytes);
  if (ogg.openError() != 0) return Refuse(failure, LoadProblem::DamagedSound, VorbisError(ogg.openError()));
  const vorbis_info* info = ov_info(ogg.get(), -1);
  // Link -1 asks for the whole stream across all its logical links.
  const ogg_int64_t frames = ov_pcm_total(ogg.get(), -1);
  if (info == nullptr || info->rate <= 0 || info->channels <= 0 || frames < 0) {
    return Refuse(failure, LoadProblem::DamagedSound, "no length in its headers");
  }
  if (TooLong(frames, info->rate)) {
    return Refuse(failure, LoadProblem::SoundTooLong, LengthDetail(frames, info->rate));
  }
  // For example, 441000 frames at 44100 Hz give 441000 * 1000 / 44100 = 10000 ms.
  return SoundHeader{SoundKind::Ogg, static_cast<int>(frames * 1000 / info->rate)};
}

uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  // Little-endian: the highest byte is taken first, so bytes 0x10, 0x27 give 0x2710 = 10000.
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<size_t>(i)];
  return value;
}

bool Tagged(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// Plain samples only: the length of a compressed WAV is not known before decoding.
constexpr uint32_t kWavPcm = 1, kWavFloat = 3, kWavExtensible = 0xFFFE;

std::optional<SoundHeader> WavHeader(const std::vector<uint8_t>& b, LoadFailure* failure) {
  uint32_t format = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
  bool haveFormat = false;
  // Chunks begin after the 12-byte RIFF and WAVE header; each has a 4-byte tag, a 4-byte length,
  // then its body.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t length = Little(b, at + 4, 4);
    const size_t body = at + 8;
    // Format fields sit at body offsets 0, 2, 4, 12 and 14; a later fmt chunk replaces an earlier
    // one.
    if (Tagged(b, at, "fmt ") && length >= 16 && body + 16 <= b.size()) {
      format = Little(b, body, 2);
      channels = Little(b, body + 2, 2);
      rate = Little(b, body + 4, 4);
      blockAlign = Little(b, body + 12, 2);
      bits = Little(b, body + 14, 2);
      haveFormat = true;
    } else if (Tagged(b, at, "data")) {
      // A data chunk before any fmt chunk ends the walk, which then reports no samples.
      if (!haveFormat) break;
      if (format != kWavPcm && format != kWavFloat && format != kWavExtensible) {
        return Refuse(failure, LoadProblem::NotSound);
      }
      // A frame must hold one sample per channel: 2 channels of 16 bits need a blockAlign of at
      // least 4.
      if (channels == 0 || rate == 0 || bits == 0 || blockAlign < channels * ((bits + 7) / 8)) {
        return Refuse(failure, LoadProblem::DamagedSound, "its format makes no sense");
      }
      // The declared length is cut to the bytes actually present, so a truncated file is measured
      // by what it holds.
      const int64_t frames = static_cast<int64_t>(std::min<size_t>(length, b.size() - body) / blockAlign);
      if (TooLong(frames, rate)) {
        return Refuse(failure, LoadProblem::SoundTooLong, LengthDetail(frames, rate));
      }
      return SoundHeader{SoundKind::Wav, static_cast<int>(frames * 1000 / rate)};
    }
    // Odd bodies carry one pad byte: a length of 5 moves the cursor by 8 + 5 + 1 = 14.
    at = body + length + (length & 1);
  }
  return Refuse(failure, LoadProblem::DamagedSound, "no samples");
}

void PutLittle(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr size_t kWavHeaderBytes = 44;

// The data length is whatever follows the 44 header bytes; the RIFF size counts everything after
// its own 8 bytes, so data + 36.
void WriteWavHeader(std::vector<uint8_t>& out, uint32_t channels, uint32_t rate) {
  const auto data = static_cast<uint32_t>(out.size() - kWavHeaderBytes);
  std::memcpy(out.data(), "RIFF", 4);
  PutLittle(out, 4, data + 36, 4);
  std::memcpy(out.data() + 8, "WAVEfmt ", 8);
  PutLittle(out, 16, 16, 4);
  PutLittle(out, 20, kWavPcm, 2);
  PutLittle(out, 22, channels, 2);
  PutLittle(out, 24, rate, 4);
  // Byte rate for 16-bit samples: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  PutLittle(out, 28, rate * channels * 2, 4);
  PutLittle(out, 32, channels * 2, 2);
  PutLittle(out, 34, 16, 2);
  std::memcpy(out.data() + 36, "data", 4);
  PutLittle(out, 40, data, 4);
}

std::optional<std::vector<uint8_t>> DecodeOgg(const std::vector<uint8_t>& bytes, LoadFailure* failure) {
  OggFile ogg(bytes);
  if (ogg.openError() != 0) return Refuse(failure, LoadProblem::DamagedSound, VorbisError(ogg.openError()));
  const vorbis_info* first = ov_info(ogg.get(), -1);
  if (first == nullptr || first->rate <= 0 || first->channels <= 0) {
    return Refuse(failure, LoadProblem::DamagedSound, "no format in its headers");
  }
  const int channels = first->channels;
  const long rate = first->rate;
  const auto frameBytes = static_cast<uint64_t>(channels) * 2;
  // For stereo at 44100 Hz the time bound is 300 * 44100 * 4 = 52,920,000 bytes, below the fixed
  // 57,600,000, so it wins.
  const uint64_t most = std::min<uint64_t>(kMaxDecodedSoundBytes, uint64_t{kMaxSoundSeconds} * rate * frameBytes);
  std::vector<uint8_t> out(kWavHeaderBytes);
  // The header's length sizes the buffer, up to the bound; a file that lies costs growth.
  const ogg_int64_t declared = ov_pcm_total(ogg.get(), -1);
  if (declared > 0) {
    out.reserve(kWavHeaderBytes + std::min<uint64_t>(most, static_cast<uint64_t>(declared) * frameBytes));
  }
  char piece[8192];
  for (;;) {
    int link = 0;
    // Arguments ask for little-endian (0), 2-byte (2), signed (1) samples; link receives the
    // logical stream the piece came from.
    const long got = ov_read(ogg.get(), piece, sizeof piece, 0, 2, 1, &link);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data; the decoder goes on after it
    if (got < 0) return Refuse(failure, LoadProblem::DamagedSound, VorbisError(static_cast<int>(got)));
    const vorbis_info* now = ov_info(ogg.get(), link);
    // Every piece must match the first link's format, since one WAV header describes them all.
    if (now == nullptr || now->channels != channels || now->rate != rate) {
      return Refuse(failure, LoadProblem::DamagedSound, "its format changes midway");
    }
    // Checked before inserting, so the buffer never grows past the bound; the reported length
    // includes the piece that crossed it.
    if (out.size() - kWavHeaderBytes + static_cast<uint64_t>(got) > most) {
      const auto frames = static_cast<int64_t>((out.size() - kWavHeaderBytes + got) / frameBytes);
      return Refuse(failure, LoadProblem::SoundTooLong, LengthDetail(frames, rate));
    }
    out.insert(out.end(), piece, piece + got);
  }
  WriteWavHeader(out, static_cast<uint32_t>(channels), static_cast<uint32_t>(rate));
  return out;
}

}  // namespace

std::optional<SoundHeader> ReadSoundHeader(const std::vector<uint8_t>& bytes, LoadFailure* failure) {
  // Chosen by the first bytes alone; a RIFF file must also name WAVE at offset 8.
  if (Tagged(bytes, 0, "OggS")) return OggHeader(bytes, failure);
  if (Tagged(bytes, 0, "RIFF") && Tagged(bytes, 8, "WAVE")) return WavHeader(bytes, failure);
  return Refuse(failure, LoadProblem::NotSound);
}

std::optional<std::vector<uint8_t>> OggToWav(const std::vector<uint8_t>& bytes, LoadFailure* failure) {
  // Even within the bound, memory may run short; the sound is then left out like any other.
  try {
    return DecodeOgg(bytes, failure);
  } catch (const std::bad_alloc&) {
    return Refuse(failure, LoadProblem::DamagedSound, "out of memory");
  }
}

}  // namespace sdl_backend
