// The game's pictures are PNG files, read and written with libpng itself: a general
// image library would bring decoders for a dozen formats (and their libraries) into
// every start for pictures the game never has.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sdl_backend {

// The picture as an ARGB8888 surface (opaque pictures get alpha 255); null when the
// bytes are not a PNG libpng can read. Palettes, grey levels, transparency chunks and
// 16-bit samples (cut to their high byte) all come out as the same 8-bit ARGB.
SDL_Surface* DecodePng(const uint8_t* bytes, size_t size);

// The size its header gives, without decoding; false when the bytes do not start
// as a PNG does.
bool PngSize(const uint8_t* bytes, size_t size, int* width, int* height);

// Writes width x height ARGB8888 pixels, alpha included, as an 8-bit RGBA PNG.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace sdl_backend
