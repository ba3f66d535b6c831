/*
 * Entry point of the row blender. BlendRow copies plain rows with memcpy and sends every other
 * case to the widest vector loop the processor has, chosen once. Sse2 gives Rows<V> its operations
 * on four pixels per 128-bit register. Its partial-row helpers go through a four-pixel stack
 * buffer, so no pixel past n is read or written.
 */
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
  // Unaligned, so rows need no particular alignment.
  static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  // Four pixels from p on, last first.
  static T LoadMirrored(const uint32_t* p) { return _mm_shuffle_epi32(Load(p), _MM_SHUFFLE(0, 1, 2, 3)); }
  static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  // The first n (1..3) pixels only, through a small buffer; the other lanes are zero.
  static T LoadFirst(const uint32_t* p, int n) {
    // Zeroed first, so lanes past n hold zero rather than stack garbage.
    uint32_t b[kPixels] = {};
    std::memcpy(b, p, static_cast<size_t>(n) * sizeof(uint32_t));
    return Load(b);
  }
  // n pixels from p on, last first, into the first n lanes.
  static T LoadMirroredFirst(const uint32_t* p, int n) {
    uint32_t b[kPixels] = {};
    // Example: with n = 3, b becomes {p[2], p[1], p[0], 0}.
    for (int k = 0; k < n; ++k) b[k] = p[n - 1 - k];
    return Load(b);
  }
  static void StoreFirst(uint32_t* p, T v, int n) {
    // The whole register goes to the buffer, and only its first n pixels are copied out.
    uint32_t b[kPixels];
    Store(b, v);
    std::memcpy(p, b, static_cast<size_t>(n) * sizeof(uint32_t));
  }
  static T Zero() { return _mm_setzero_si128(); }
  static T Set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
  static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
  // Unsigned saturating subtraction: lanes below b become 0, which Clamp255 relies on.
  static T SubSat16(T a, T b) { return _mm_subs_epu16(a, b); }
  static T Mul16(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T Srl16By8(T a) { return _mm_srli_epi16(a, 8); }
  static T Sll16By8(T a) { return _mm_slli_epi16(a, 8); }
  static T Srl32By24(T a) { return _mm_srli_epi32(a, 24); }
  static T Sll32By16(T a) { return _mm_slli_epi32(a, 16); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  // Each of the 16 bytes that compares equal sets one mask bit, so all four lanes equal gives
  // 0xFFFF.
  static bool AllEqual32(T a, T b) { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF; }
};

using RowFunction = void (*)(uint32_t*, const uint32_t*, int, bool, const PixelBlend&);

RowFunction Widest() {
  // A function-local static, so the processor is queried only on the first call. The 512-bit path
  // needs the BW extension as well for its 16-bit lane operations.
  static const RowFunction chosen = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                                        ? BlendRowAvx512
                                    : __builtin_cpu_supports("avx2") ? BlendRowAvx2
                                                                     : BlendRowSse2;
  return chosen;
}

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  // Empty or negative counts touch nothing.
  if (count <= 0) return;
  // A tint of 255 leaves every channel unchanged, so only an unmirrored copy with full tint equals
  // a plain memcpy.
  if (blend.op == BlendOp::kCopy && !mirror && blend.tintR == 255 && blend.tintG == 255 && blend.tintB == 255) {
    std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
  } else {
    Widest()(dst, src, count, mirror, blend);
  }
}

void BlendRowSse2(uint32_t* dst, const uint32_t* src, int count, bool mirror, const PixelBlend& blend) {
  // The count check is repeated here because tests call this directly, not through BlendRow.
  if (count > 0) Rows<Sse2>::Blend(dst, src, count, mirror, blend);
}

}  // namespace sdl_backend
