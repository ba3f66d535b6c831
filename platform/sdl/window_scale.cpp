#include "platform/sdl/window_scale.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace sdl_backend {

namespace {

// Weights in 128ths, as SDL's own filter keeps them; the two passes' products are
// summed whole and cut once, by 14 bits, as its SSE2 path does.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

}  // namespace

// The same positions SDL_SoftStretchLinear samples: pixel centres mapped in 16.16 fixed
// point, rounded as it rounds them, and held at the first or last pixel past the edges.
std::vector<WindowScale::Tap> WindowScale::Taps(int source, int shown) {
  const int32_t step = static_cast<int32_t>((static_cast<uint32_t>(source) << 16) / static_cast<uint32_t>(shown));
  const int64_t start = ((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  std::vector<Tap> taps(static_cast<size_t>(shown));
  for (int i = 0; i < shown; ++i) {
    const int64_t at = start + static_cast<int64_t>(i) * step;
    const int64_t pixel = at >> 16;
    if (at < 0) {
      taps[i] = Tap{0, 0};
    } else if (pixel > source - 2) {
      taps[i] = Tap{source - 2, kWeightOne};
    } else {
      taps[i] = Tap{static_cast<int>(pixel), static_cast<int>((at >> (16 - kWeightBits)) & (kWeightOne - 1))};
    }
  }
  return taps;
}

WindowScale::WindowScale(int screenW, int screenH, int windowW, int windowH, int toX, int toY, int toW, int toH)
    : screenW_(screenW), windowW_(windowW), windowH_(windowH), toX_(toX), toY_(toY), toW_(toW), toH_(toH) {
  if (toW % screenW == 0 && toH % screenH == 0 && toW / screenW == toH / screenH) {
    factor_ = toW / screenW;
    return;
  }
  columns_ = Taps(screenW, toW);
  rows_ = Taps(screenH, toH);
  columnWeights_.reserve(columns_.size());
  for (const Tap& t : columns_) {
    const uint32_t both = static_cast<uint32_t>(kWeightOne - t.next) | static_cast<uint32_t>(t.next) << 16;
    columnWeights_.insert(columnWeights_.end(), 4, both);
  }
}

// Picture row y: first the two screen rows it lies between are mixed (16 bits a byte,
// nothing cut yet), each pixel's mix then laid beside its right neighbour's, byte by
// byte, so that one multiply-add gives a window pixel from the two it lies between.
void WindowScale::FilteredRow(const uint8_t* screen, ptrdiff_t screenPitch, int y, uint32_t* out,
                              int16_t* mixed) const {
  const Tap row = rows_[y];
  const uint8_t* upper = screen + static_cast<ptrdiff_t>(row.from) * screenPitch;
  const uint8_t* lower = upper + screenPitch;
  const __m128i zero = _mm_setzero_si128();
  const __m128i upperWeight = _mm_set1_epi16(static_cast<int16_t>(kWeightOne - row.next));
  const __m128i lowerWeight = _mm_set1_epi16(static_cast<int16_t>(row.next));
  const int bytes = screenW_ * 4;
  int i = 0;
  for (; i + 16 <= bytes; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), upperWeight),
                                      _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), lowerWeight));
    const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), upperWeight),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), lowerWeight));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i + 8), high);
  }
  for (; i < bytes; ++i) mixed[i] = static_cast<int16_t>(upper[i] * (kWeightOne - row.next) + lower[i] * row.next);

  // Pixel p's bytes interleaved with pixel p + 1's, for every p a window pixel starts from.
  int16_t* pairs = mixed + bytes + 8;
  for (int p = 0; p + 1 < screenW_; p += 2) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + p * 4));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + p * 4 + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pairs + p * 8), _mm_unpacklo_epi16(here, next));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pairs + p * 8 + 8), _mm_unpackhi_epi16(here, next));
  }

  // Read through locals: the stores to out could otherwise be taken to change the tables.
  const Tap* columns = columns_.data();
  const uint32_t* weights = columnWeights_.data();
  const auto one = [pairs, columns, weights](int x) {
    const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + columns[x].from * 8));
    const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x * 4));
    return _mm_srli_epi32(_mm_madd_epi16(pair, weight), 2 * kWeightBits);
  };
  int x = 0;
  for (; x + 4 <= toW_; x += 4) {
    const __m128i words = _mm_packs_epi32(one(x), one(x + 1));
    const __m128i more = _mm_packs_epi32(one(x + 2), one(x + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, more));
  }
  for (; x < toW_; ++x) {
    const __m128i words = _mm_packs_epi32(one(x), one(x));
    out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
  }
}

void WindowScale::WindowRows(int top, int bottom, int* first, int* last) const {
  if (factor_ > 0) {
    *first = toY_ + top * factor_;
    *last = toY_ + bottom * factor_;
    return;
  }
  // A filtered row reads the screen rows `from` and `from + 1`; taps only grow downwards.
  int y0 = 0;
  while (y0 < toH_ && rows_[y0].from + 1 < top) ++y0;
  int y1 = y0;
  while (y1 < toH_ && rows_[y1].from < bottom) ++y1;
  *first = toY_ + y0;
  *last = toY_ + y1;
}

void WindowScale::Rows(const uint8_t* screen, ptrdiff_t screenPitch, const BandRows& rows, int top,
                       int bottom) const {
  // The mixed row (8 bytes a pixel), then the pairs (16 bytes a pixel).
  std::vector<int16_t> mixed;
  if (factor_ == 0) mixed.resize(static_cast<size_t>(screenW_) * 12 + 16);
  const size_t rowBytes = static_cast<size_t>(windowW_) * 4;
  for (int y = top; y < bottom; ++y) {
    uint32_t* out = rows.Row(y);
    const int pictureY = y - toY_;
    if (pictureY < 0 || pictureY >= toH_) {
      std::memset(out, 0, rowBytes);
      continue;
    }
    // A whole-number scale repeats each row: the one above in this band is the same.
    if (factor_ > 0 && y > top && pictureY % factor_ != 0) {
      std::memcpy(out, rows.Row(y - 1), rowBytes);
      continue;
    }
    std::fill(out, out + toX_, 0u);
    std::fill(out + toX_ + toW_, out + windowW_, 0u);
    if (factor_ == 0) {
      FilteredRow(screen, screenPitch, pictureY, out + toX_, mixed.data());
      continue;
    }
    const auto* from = reinterpret_cast<const uint32_t*>(screen + static_cast<ptrdiff_t>(pictureY / factor_) * screenPitch);
    uint32_t* to = out + toX_;
    int x = 0;
    if (factor_ == 2) {
      for (; x + 4 <= screenW_; x += 4, to += 8) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi32(four, four));
      }
    }
    for (; x < screenW_; ++x) {
      for (int k = 0; k < factor_; ++k) *to++ = from[x];
    }
  }
}

}  // namespace sdl_backend
