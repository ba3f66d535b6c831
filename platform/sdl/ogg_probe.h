// Reads an Ogg Vorbis file's headers without decoding it: whether it is one, and
// how long it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sdl_backend {

// The length in milliseconds, or nullopt when the bytes are not a readable Ogg Vorbis stream.
std::optional<int> OggLengthMs(const std::vector<uint8_t>& bytes);

}  // namespace sdl_backend
