/*
 * Measures an Ogg Vorbis stream held in memory by giving libvorbisfile read, seek and tell
 * callbacks that work on the byte vector. No close callback is passed, since there is no file to
 * close.
 */
#include "platform/sdl/ogg_probe.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sdl_backend {
namespace {

struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  if (size == 0) return 0;
  // Only whole items are copied: with 10 bytes left and size 4, two items (8 bytes) are read.
  const size_t items = std::min(count, (r->bytes->size() - r->at) / size);
  std::memcpy(out, r->bytes->data() + r->at, items * size);
  r->at += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
  if (whence == SEEK_END) to += size;
  // A target before the start or past the end returns -1 and leaves the position unchanged.
  // Seeking exactly to the end is allowed.
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

std::optional<int> OggLengthMs(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
  Reader reader{&bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t samples = ov_pcm_total(&file, -1);
  std::optional<int> length;
  if (info != nullptr && info->rate > 0 && samples >= 0) {
    // 441000 samples at 44100 Hz give 10000 ms; the product is taken in 64 bits before the
    // division.
    length = static_cast<int>(samples * 1000 / info->rate);
  }
  ov_clear(&file);
  return length;
}

}  // namespace sdl_backend
