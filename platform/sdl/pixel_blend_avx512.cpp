// The blending loops sixteen pixels at a time; this file alone is built for AVX-512
// (foundation and byte/word instructions).
#include <immintrin.h>

#include "platform/sdl/pixel_blend_rows.h"

namespace sdl_backend {

namespace {

struct Avx512 {
  using T = __m512i;
  static constexpr int kPixels = 16;
  static T Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
  static T Reversed() { return _mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0); }
  // Sixteen pixels from p on, last first.
  static T LoadMirrored(const uint32_t* p) { return _mm512_permutexvar_epi32(Reversed(), Load(p)); }
  static void Store(uint32_t* p, T v) { _mm512_storeu_si512(p, v); }
  // Lanes 0..n-1: masked loads and stores touch no other pixel.
  static __mmask16 FirstLanes(int n) { return static_cast<__mmask16>((1u << n) - 1); }
  static T LoadFirst(const uint32_t* p, int n) { return _mm512_maskz_loadu_epi32(FirstLanes(n), p); }
  // n pixels from p on, last first, into the first n lanes.
  static T LoadMirroredFirst(const uint32_t* p, int n) {
    const T order = _mm512_sub_epi32(_mm512_set1_epi32(n - 1), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                                    11, 12, 13, 14, 15));
    return _mm512_permutexvar_epi32(order, LoadFirst(p, n));
  }
  static void StoreFirst(uint32_t* p, T v, int n) { _mm512_mask_storeu_epi32(p, FirstLanes(n), v); }
  static T Zero() { return _mm512_setzero_si512(); }
  static T Set16(int v) { return _mm512_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
  static T Add16(T a, T b) { return _mm512_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm512_sub_epi16(a, b); }
  static T SubSat16(T a, T b) { return _mm512_subs_epu16(a, b); }
  static T Mul16(T a, T b) { return _mm512_mullo_epi16(a, b); }
  static T Srl16By8(T a) { return _mm512_srli_epi16(a, 8); }
  static T Sll16By8(T a) { return _mm512_slli_epi16(a, 8); }
  static T Srl32By24(T a) { return _mm512_srli_epi32(a, 24); }
  static T Sll32By16(T a) { return _mm512_slli_epi32(a, 16); }
  static T And(T a, T b) { return _mm512_and_si512(a, b); }
  static T Or(T a, T b) { return _mm512_or_si512(a, b); }
  static bool AllEqual32(T a, T b) { return _mm512_cmpeq_epi32_mask(a, b) == 0xFFFF; }
};

}  // namespace

void BlendRowAvx512(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count > 0) Rows<Avx512>::Blend(dst, src, count, mirror, blend);
}

}  // namespace sdl_backend
