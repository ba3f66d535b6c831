// The blending loops of pixel_blend.cpp written once over a vector width; each file
// that includes this compiles its own private copy for its instruction set.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/sdl/pixel_blend.h"

namespace sdl_backend {
namespace {

// V: the vector type's operations, kPixels 32-bit pixels at a time.
//
// The pixels are never unpacked: blue and red sit in the 16-bit lanes of (p & 0x00FF00FF),
// green and alpha in those of (p >> 8 per lane), so one register of products holds two
// channels of every pixel, and the shuffle unit, the narrowest part of the processor
// for this work, is hardly used.
template <typename V>
struct Rows {
  using T = typename V::T;

  struct Constants {
    T lowBytes;   // 0x00FF00FF per pixel
    T all255;     // 255 in every 16-bit lane
    T strength;   // the blend value in every 16-bit lane
    T tintRb;     // (tint blue, tint red) per pixel
    T tintGa;     // (tint green, 255) per pixel: the alpha channel is never tinted
  };

  static Constants Make(const PixelBlend& blend) {
    Constants k;
    k.lowBytes = V::Set32(0x00FF00FFu);
    k.all255 = V::Set16(255);
    k.strength = V::Set16(blend.strength);
    k.tintRb = V::Set32(static_cast<uint32_t>(blend.tintR) << 16 | blend.tintB);
    k.tintGa = V::Set32(255u << 16 | blend.tintG);
    return k;
  }

  // round(x / 255) for x up to 255 * 255, in every 16-bit lane.
  static T Div255(T x) {
    x = V::Add16(x, V::Set16(128));
    return V::Srl16By8(V::Add16(x, V::Srl16By8(x)));
  }

  // min(x, 255) in every 16-bit lane, for sums of two channels.
  static T Clamp255(T x, const Constants& k) { return V::Sub16(x, V::SubSat16(x, k.all255)); }

  // Two channel registers (values up to 255 per lane) back into pixels.
  static T Join(T rb, T ga) { return V::Or(rb, V::Sll16By8(ga)); }

  template <BlendOp kOp, bool kOwnAlpha, bool kTinted>
  static T Mix(T s, T d, const Constants& k) {
    T srb = V::And(s, k.lowBytes);
    T sga = V::Srl16By8(s);
    if constexpr (kTinted) {
      srb = Div255(V::Mul16(srb, k.tintRb));
      sga = Div255(V::Mul16(sga, k.tintGa));
    }
    if constexpr (kOp == BlendOp::kCopy) return Join(srb, sga);
    T a = k.strength;
    if constexpr (kOwnAlpha) {
      const T alpha = V::Srl32By24(s);
      a = Div255(V::Mul16(V::Or(alpha, V::Sll32By16(alpha)), k.strength));
    }
    const T drb = V::And(d, k.lowBytes);
    const T dga = V::Srl16By8(d);
    if constexpr (kOp == BlendOp::kAdd) {
      return Join(Clamp255(V::Add16(drb, Div255(V::Mul16(srb, a))), k),
                  Clamp255(V::Add16(dga, Div255(V::Mul16(sga, a))), k));
    }
    const T rest = V::Sub16(k.all255, a);
    return Join(Div255(V::Add16(V::Mul16(srb, a), V::Mul16(drb, rest))),
                Div255(V::Add16(V::Mul16(sga, a), V::Mul16(dga, rest))));
  }

  template <BlendOp kOp, bool kOwnAlpha, bool kTinted, bool kMirror>
  static void Row(uint32_t* dst, const uint32_t* src, int count, const PixelBlend& blend) {
    constexpr int n = V::kPixels;
    const Constants k = Make(blend);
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
      V::Store(dst + i, Mix<kOp, kOwnAlpha, kTinted>(s, V::Load(dst + i), k));
    }
    if (i == count) return;
    // The last few pixels through the same arithmetic, only they read and written.
    const int rest = count - i;
    const T s = kMirror ? V::LoadMirroredFirst(src - i - (rest - 1), rest) : V::LoadFirst(src + i, rest);
    V::StoreFirst(dst + i, Mix<kOp, kOwnAlpha, kTinted>(s, V::LoadFirst(dst + i, rest), k), rest);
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
