#include "platform/sdl/pixel_blend.h"

#include <emmintrin.h>

#include <cstring>

#include "platform/sdl/pixel_blend_rows.h"

namespace sdl_backend {

namespace {

// Every x86-64 processor has SSE2.
struct Sse2 {
  using T = __m128i;
  static constexpr int kPixels = 4;
  static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  // Four pixels from p on, last first.
  static T LoadMirrored(const uint32_t* p) { return _mm_shuffle_epi32(Load(p), _MM_SHUFFLE(0, 1, 2, 3)); }
  static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static T Zero() { return _mm_setzero_si128(); }
  static T Set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
  static T Tint(int b, int g, int r) {
    return _mm_setr_epi16(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 255,
                          static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 255);
  }
  static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
  static T Mul16(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T Srl8(T a) { return _mm_srli_epi16(a, 8); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static bool AllEqual32(T a, T b) { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF; }
  static T UnpackLo8(T a, T b) { return _mm_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm_unpackhi_epi8(a, b); }
  static T Pack16(T a, T b) { return _mm_packus_epi16(a, b); }
  static T SpreadAlpha(T a) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, 0xFF), 0xFF); }
};

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count <= 0) return;
  if (blend.op == BlendOp::kCopy && !mirror && blend.tintR == 255 && blend.tintG == 255 && blend.tintB == 255) {
    std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
  } else if (HasAvx2()) {
    BlendRowAvx2(dst, src, count, mirror, blend);
  } else {
    Rows<Sse2>::Blend(dst, src, count, mirror, blend);
  }
}

void BlendRowSse2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  if (count > 0) Rows<Sse2>::Blend(dst, src, count, mirror, blend);
}

}  // namespace sdl_backend
