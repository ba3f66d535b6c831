// The blending loops eight pixels at a time; this file alone is built for AVX2.
#include <immintrin.h>

#include "platform/sdl/pixel_blend_rows.h"

namespace sdl_backend {

namespace {

// The 128-bit operations work within each half, so unpacking and packing again
// leaves every pixel where it was.
struct Avx2 {
  using T = __m256i;
  static constexpr int kPixels = 8;
  static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  // Eight pixels from p on, last first.
  static T LoadMirrored(const uint32_t* p) {
    return _mm256_permutevar8x32_epi32(Load(p), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  }
  static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static T Zero() { return _mm256_setzero_si256(); }
  static T Set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
  static T Tint(int b, int g, int r) {
    const auto sb = static_cast<short>(b), sg = static_cast<short>(g), sr = static_cast<short>(r);
    return _mm256_setr_epi16(sb, sg, sr, 255, sb, sg, sr, 255, sb, sg, sr, 255, sb, sg, sr, 255);
  }
  static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
  static T Mul16(T a, T b) { return _mm256_mullo_epi16(a, b); }
  static T Srl8(T a) { return _mm256_srli_epi16(a, 8); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static bool AllEqual32(T a, T b) { return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1; }
  static T UnpackLo8(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
  static T Pack16(T a, T b) { return _mm256_packus_epi16(a, b); }
  static T SpreadAlpha(T a) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, 0xFF), 0xFF); }
};

}  // namespace

void BlendRowAvx2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count > 0) Rows<Avx2>::Blend(dst, src, count, mirror, blend);
}

}  // namespace sdl_backend
