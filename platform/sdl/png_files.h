// The game's pictures are PNG files, read and written with libpng itself: a general
// image library would bring decoders for a dozen formats (and their libraries) into
// every start for pictures the game never has.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/load_reports.h"

namespace sdl_backend {

// The largest picture taken, checked against its header before any pixel memory is.
// The game's own largest pictures are 3072 x 2048: 6.3 million pixels, 25 MB as ARGB.
// Up to 8192 x 4096 pixels in all (128 MB, five times that) and 16384 a side (the
// widest texture common graphics drivers take) leaves a player's pictures room.
constexpr uint32_t kMaxPictureSide = 16384;
constexpr uint64_t kMaxPicturePixels = uint64_t{8192} * 4096;

// The picture as an ARGB8888 surface (opaque pictures get alpha 255); null, with the
// reason in `failure`, when the bytes are not a PNG libpng can read or the picture is
// larger than the bounds above. Palettes, grey levels, transparency chunks and
// 16-bit samples (cut to their high byte) all come out as the same 8-bit ARGB.
SDL_Surface* DecodePng(const uint8_t* bytes, size_t size, LoadFailure* failure = nullptr);

// The size its header gives, without decoding; false, with the reason, when the bytes
// do not start as a PNG does or the size is over the bounds.
bool PngSize(const uint8_t* bytes, size_t size, int* width, int* height, LoadFailure* failure = nullptr);

// Writes width x height ARGB8888 pixels, alpha included, as an 8-bit RGBA PNG.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace sdl_backend
