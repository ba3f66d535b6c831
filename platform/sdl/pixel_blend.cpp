#include "platform/sdl/pixel_blend.h"

#include <emmintrin.h>

#include <cstring>

namespace sdl_backend {

namespace {

// round(x / 255) for x up to 255 * 255, in every 16-bit lane.
inline __m128i Div255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels spread over 16-bit lanes: b g r a b g r a.
template <BlendOp kOp, bool kOwnAlpha, bool kTinted>
inline __m128i MixTwo(__m128i s, __m128i d, __m128i tint, __m128i strength) {
  __m128i c = s;
  if constexpr (kTinted) c = Div255(_mm_mullo_epi16(s, tint));
  if constexpr (kOp == BlendOp::kCopy) return c;
  __m128i a = strength;
  if constexpr (kOwnAlpha) {
    const __m128i own = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    a = Div255(_mm_mullo_epi16(own, strength));
  }
  if constexpr (kOp == BlendOp::kAdd) return _mm_add_epi16(d, Div255(_mm_mullo_epi16(c, a)));
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return Div255(_mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, rest)));
}

template <BlendOp kOp, bool kOwnAlpha, bool kTinted>
inline __m128i MixFour(__m128i s, __m128i d, __m128i tint, __m128i strength) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo =
      MixTwo<kOp, kOwnAlpha, kTinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, strength);
  const __m128i hi =
      MixTwo<kOp, kOwnAlpha, kTinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, strength);
  // The pack saturates, which is what addition needs.
  return _mm_packus_epi16(lo, hi);
}

// Four source pixels in screen order.
inline __m128i LoadFour(const uint32_t* src, int i, bool mirror) {
  if (!mirror) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
  return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
}

template <BlendOp kOp, bool kOwnAlpha, bool kTinted, bool kMirror>
void MixRow(uint32_t* dst, const uint32_t* src, int count, const PixelBlend& blend) {
  const __m128i tint = _mm_setr_epi16(blend.tintB, blend.tintG, blend.tintR, 255, blend.tintB, blend.tintG,
                                      blend.tintR, 255);
  const __m128i strength = _mm_set1_epi16(blend.strength);
  // Pictures drawn with their own alpha are often clear or opaque over long stretches:
  // clear pixels leave the screen alone, and opaque ones at full strength replace it.
  const bool opaqueReplaces = kOp == BlendOp::kBlend && !kTinted && blend.strength == 255;
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = LoadFour(src, i, kMirror);
    auto* to = reinterpret_cast<__m128i*>(dst + i);
    if constexpr (kOwnAlpha) {
      const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), _mm_setzero_si128()));
      if (clear == 0xFFFF) continue;
      if (opaqueReplaces && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), alphaBits)) == 0xFFFF) {
        _mm_storeu_si128(to, s);
        continue;
      }
    }
    _mm_storeu_si128(to, MixFour<kOp, kOwnAlpha, kTinted>(s, _mm_loadu_si128(to), tint, strength));
  }
  if (i == count) return;
  // The last one to three pixels go through the same arithmetic via a small buffer.
  uint32_t s4[4] = {}, d4[4] = {};
  const int rest = count - i;
  for (int k = 0; k < rest; ++k) s4[k] = kMirror ? src[-(i + k)] : src[i + k];
  std::memcpy(d4, dst + i, static_cast<size_t>(rest) * sizeof(uint32_t));
  const __m128i out = MixFour<kOp, kOwnAlpha, kTinted>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s4)),
                                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(d4)), tint,
                                                       strength);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d4), out);
  std::memcpy(dst + i, d4, static_cast<size_t>(rest) * sizeof(uint32_t));
}

template <BlendOp kOp, bool kOwnAlpha>
void MixRowEither(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  const bool tinted = blend.tintR != 255 || blend.tintG != 255 || blend.tintB != 255;
  if (mirror) {
    if (tinted) {
      MixRow<kOp, kOwnAlpha, true, true>(dst, src, count, blend);
    } else {
      MixRow<kOp, kOwnAlpha, false, true>(dst, src, count, blend);
    }
  } else if (tinted) {
    MixRow<kOp, kOwnAlpha, true, false>(dst, src, count, blend);
  } else {
    MixRow<kOp, kOwnAlpha, false, false>(dst, src, count, blend);
  }
}

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count <= 0) return;
  switch (blend.op) {
    case BlendOp::kCopy:
      if (!mirror && blend.tintR == 255 && blend.tintG == 255 && blend.tintB == 255) {
        std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
      } else {
        MixRowEither<BlendOp::kCopy, false>(dst, src, count, mirror, blend);
      }
      return;
    case BlendOp::kBlend:
      if (blend.ownAlpha) {
        MixRowEither<BlendOp::kBlend, true>(dst, src, count, mirror, blend);
      } else {
        MixRowEither<BlendOp::kBlend, false>(dst, src, count, mirror, blend);
      }
      return;
    case BlendOp::kAdd:
      if (blend.ownAlpha) {
        MixRowEither<BlendOp::kAdd, true>(dst, src, count, mirror, blend);
      } else {
        MixRowEither<BlendOp::kAdd, false>(dst, src, count, mirror, blend);
      }
      return;
  }
}

}  // namespace sdl_backend
