// The blending loops of pixel_blend.cpp written once over a vector width; each file
// that includes this compiles its own private copy for its instruction set.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/sdl/pixel_blend.h"

namespace sdl_backend {
namespace {

// V: the vector type's operations, kPixels 32-bit pixels at a time; 16-bit lanes
// after unpacking hold b g r a per pixel.
template <typename V>
struct Rows {
  using T = typename V::T;

  // round(x / 255) for x up to 255 * 255, in every 16-bit lane.
  static T Div255(T x) {
    x = V::Add16(x, V::Set16(128));
    return V::Srl8(V::Add16(x, V::Srl8(x)));
  }

  template <BlendOp kOp, bool kOwnAlpha, bool kTinted>
  static T MixHalf(T s, T d, T tint, T strength) {
    T c = s;
    if constexpr (kTinted) c = Div255(V::Mul16(s, tint));
    if constexpr (kOp == BlendOp::kCopy) return c;
    T a = strength;
    if constexpr (kOwnAlpha) a = Div255(V::Mul16(V::SpreadAlpha(s), strength));
    if constexpr (kOp == BlendOp::kAdd) return V::Add16(d, Div255(V::Mul16(c, a)));
    const T rest = V::Sub16(V::Set16(255), a);
    return Div255(V::Add16(V::Mul16(c, a), V::Mul16(d, rest)));
  }

  template <BlendOp kOp, bool kOwnAlpha, bool kTinted>
  static T Mix(T s, T d, T tint, T strength) {
    const T zero = V::Zero();
    const T lo = MixHalf<kOp, kOwnAlpha, kTinted>(V::UnpackLo8(s, zero), V::UnpackLo8(d, zero), tint, strength);
    const T hi = MixHalf<kOp, kOwnAlpha, kTinted>(V::UnpackHi8(s, zero), V::UnpackHi8(d, zero), tint, strength);
    // The pack saturates, which is what addition needs.
    return V::Pack16(lo, hi);
  }

  template <BlendOp kOp, bool kOwnAlpha, bool kTinted, bool kMirror>
  static void Row(uint32_t* dst, const uint32_t* src, int count, const PixelBlend& blend) {
    constexpr int n = V::kPixels;
    const T tint = V::Tint(blend.tintB, blend.tintG, blend.tintR);
    const T strength = V::Set16(blend.strength);
    // Pictures drawn with their own alpha are often clear or opaque over long
    // stretches: clear pixels leave the screen alone, opaque ones at full strength
    // replace it.
    const bool opaqueReplaces = kOp == BlendOp::kBlend && !kTinted && blend.strength == 255;
    const T alphaBits = V::Set32(0xFF000000u);
    int i = 0;
    for (; i + n <= count; i += n) {
      const T s = kMirror ? V::LoadMirrored(src - i - (n - 1)) : V::Load(src + i);
      if constexpr (kOwnAlpha) {
        const T alpha = V::And(s, alphaBits);
        if (V::AllEqual32(alpha, V::Zero())) continue;
        if (opaqueReplaces && V::AllEqual32(alpha, alphaBits)) {
          V::Store(dst + i, s);
          continue;
        }
      }
      V::Store(dst + i, Mix<kOp, kOwnAlpha, kTinted>(s, V::Load(dst + i), tint, strength));
    }
    if (i == count) return;
    // The last few pixels go through the same arithmetic via a small buffer.
    uint32_t s4[n] = {}, d4[n] = {};
    const int rest = count - i;
    for (int k = 0; k < rest; ++k) s4[k] = kMirror ? src[-(i + k)] : src[i + k];
    std::memcpy(d4, dst + i, static_cast<size_t>(rest) * sizeof(uint32_t));
    V::Store(d4, Mix<kOp, kOwnAlpha, kTinted>(V::Load(s4), V::Load(d4), tint, strength));
    std::memcpy(dst + i, d4, static_cast<size_t>(rest) * sizeof(uint32_t));
  }

  template <BlendOp kOp, bool kOwnAlpha>
  static void Either(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
    const bool tinted = blend.tintR != 255 || blend.tintG != 255 || blend.tintB != 255;
    if (mirror) {
      if (tinted) {
        Row<kOp, kOwnAlpha, true, true>(dst, src, count, blend);
      } else {
        Row<kOp, kOwnAlpha, false, true>(dst, src, count, blend);
      }
    } else if (tinted) {
      Row<kOp, kOwnAlpha, true, false>(dst, src, count, blend);
    } else {
      Row<kOp, kOwnAlpha, false, false>(dst, src, count, blend);
    }
  }

  // Every case but the plain unmirrored, untinted copy, which callers memcpy.
  static void Blend(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
    switch (blend.op) {
      case BlendOp::kCopy:
        Either<BlendOp::kCopy, false>(dst, src, count, mirror, blend);
        return;
      case BlendOp::kBlend:
        if (blend.ownAlpha) {
          Either<BlendOp::kBlend, true>(dst, src, count, mirror, blend);
        } else {
          Either<BlendOp::kBlend, false>(dst, src, count, mirror, blend);
        }
        return;
      case BlendOp::kAdd:
        if (blend.ownAlpha) {
          Either<BlendOp::kAdd, true>(dst, src, count, mirror, blend);
        } else {
          Either<BlendOp::kAdd, false>(dst, src, count, mirror, blend);
        }
        return;
    }
  }
};

}  // namespace
}  // namespace sdl_backend
