// The backend's own blending of picture pixels into the screen, for the copies
// SDL's software blitter handles slowly (alpha and colour modulation, addition).
// Pixels are 32-bit with blue in the lowest byte (ARGB8888 / XRGB8888).
#pragma once

#include <cstdint>

namespace sdl_backend {

enum class BlendOp : uint8_t {
  kCopy,   // the picture replaces the screen
  kBlend,  // mixed by alpha
  kAdd,    // added by alpha, saturating
};

struct PixelBlend {
  BlendOp op = BlendOp::kCopy;
  bool ownAlpha = false;   // the picture's alpha scales its strength
  uint8_t strength = 255;  // alpha applied on top (the blend value)
  uint8_t tintR = 255, tintG = 255, tintB = 255;

  bool operator==(const PixelBlend&) const = default;
};

// Mixes count source pixels into dst. src points at the pixel for dst[0]; a mirrored
// row reads the source leftwards from there. The screen has no alpha: what its
// alpha byte holds afterwards means nothing.
// Sixteen pixels at a time where the processor has AVX-512 (with its byte and word
// instructions), eight where it has AVX2, else four with SSE2. All give the same pixels.
void BlendRow(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend);
// Each instruction set's loops on their own, for tests and benchmarks; the AVX2
// and AVX-512 ones only where the processor has them.
void BlendRowSse2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend);
void BlendRowAvx2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend);
void BlendRowAvx512(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend);

}  // namespace sdl_backend
