// The blending loops eight pixels at a time; this file alone is built for AVX2.
#include <immintrin.h>

#include "platform/sdl/pixel_blend_rows.h"

namespace sdl_backend {

namespace {

struct Avx2 {
  using T = __m256i;
  static constexpr int kPixels = 8;
  static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  // Eight pixels from p on, last first.
  static T LoadMirrored(const uint32_t* p) {
    return _mm256_permutevar8x32_epi32(Load(p), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  }
  static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  // Lanes 0..n-1 set: masked loads and stores touch no other pixel.
  static T FirstLanes(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }
  static T LoadFirst(const uint32_t* p, int n) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), FirstLanes(n));
  }
  // n pixels from p on, last first, into the first n lanes.
  static T LoadMirroredFirst(const uint32_t* p, int n) {
    const T order = _mm256_sub_epi32(_mm256_set1_epi32(n - 1), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm256_permutevar8x32_epi32(LoadFirst(p, n), order);
  }
  static void StoreFirst(uint32_t* p, T v, int n) { _mm256_maskstore_epi32(reinterpret_cast<int*>(p), FirstLanes(n), v); }
  static T Zero() { return _mm256_setzero_si256(); }
  static T Set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
  static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
  static T SubSat16(T a, T b) { return _mm256_subs_epu16(a, b); }
  static T Mul16(T a, T b) { return _mm256_mullo_epi16(a, b); }
  static T Srl16By8(T a) { return _mm256_srli_epi16(a, 8); }
  static T Sll16By8(T a) { return _mm256_slli_epi16(a, 8); }
  static T Srl32By24(T a) { return _mm256_srli_epi32(a, 24); }
  static T Sll32By16(T a) { return _mm256_slli_epi32(a, 16); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  static bool AllEqual32(T a, T b) { return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1; }
};

}  // namespace

void BlendRowAvx2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count > 0) Rows<Avx2>::Blend(dst, src, count, mirror, blend);
}

}  // namespace sdl_backend
