// Compares two pictures of one size channel by channel, for checks between renderers
// whose arithmetic differs by a rounding here and there.
//   tiva-picture-diff A.png B.png [MAX_DIFF SHARE [MASK.png]]
// Prints how many pixels differ and by how much (the largest difference in any of
// red, green and blue). With MAX_DIFF and SHARE it exits 1 unless at least SHARE (a
// fraction, such as 0.999) of the pixels differ by MAX_DIFF or less, and MASK.png then
// shows the pixels beyond MAX_DIFF in white. Exit 2: a picture cannot be read, or the
// sizes differ.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/png_files.h"

namespace {

SDL_Surface* Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SDL_Surface* picture = sdl_backend::DecodePng(bytes.data(), bytes.size());
  if (picture == nullptr) std::fprintf(stderr, "tiva-picture-diff: cannot read %s\n", path);
  return picture;
}

int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: tiva-picture-diff A.png B.png [MAX_DIFF SHARE [MASK.png]]\n");
    return 2;
  }
  SDL_Surface* a = Read(argv[1]);
  SDL_Surface* b = Read(argv[2]);
  if (a == nullptr || b == nullptr) return 2;
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "tiva-picture-diff: %dx%d against %dx%d\n", a->w, a->h, b->w, b->h);
    return 2;
  }
  const int maxDiff = argc >= 5 ? std::atoi(argv[3]) : 255;
  const double share = argc >= 5 ? std::atof(argv[4]) : 0;
  // Pixels by their largest channel difference: 0, 1, 2, 3-4, 5-8, 9-16, 17-32, 33-64, more.
  std::array<long, 9> byDiff{};
  long beyond = 0;
  int largest = 0, beyondX0 = a->w, beyondY0 = a->h, beyondX1 = -1, beyondY1 = -1;
  std::vector<uint32_t> mask(static_cast<size_t>(a->w) * a->h, 0xFF000000u);
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int d = 0;
      for (int shift : {0, 8, 16}) d = std::max(d, std::abs(Channel(rowA[x], shift) - Channel(rowB[x], shift)));
      largest = std::max(largest, d);
      int bucket = 0;
      while (bucket < 8 && d > (bucket == 0 ? 0 : 1 << (bucket - 1))) ++bucket;
      ++byDiff[bucket];
      if (d > maxDiff) {
        ++beyond;
        mask[static_cast<size_t>(y) * a->w + x] = 0xFFFFFFFFu;
        beyondX0 = std::min(beyondX0, x);
        beyondY0 = std::min(beyondY0, y);
        beyondX1 = std::max(beyondX1, x);
        beyondY1 = std::max(beyondY1, y);
      }
    }
  }
  const long pixels = static_cast<long>(a->w) * a->h;
  std::printf("%ld pixels; by largest channel difference 0: %ld, 1: %ld, 2: %ld, 3-4: %ld, 5-8: %ld, 9-16: %ld, "
              "17-32: %ld, 33-64: %ld, more: %ld; largest %d\n",
              pixels, byDiff[0], byDiff[1], byDiff[2], byDiff[3], byDiff[4], byDiff[5], byDiff[6], byDiff[7],
              byDiff[8], largest);
  if (argc < 5) return 0;
  const double within = static_cast<double>(pixels - beyond) / static_cast<double>(pixels);
  std::printf("%.4f%% within %d", 100.0 * within, maxDiff);
  if (beyond > 0) std::printf("; the rest between (%d, %d) and (%d, %d)", beyondX0, beyondY0, beyondX1, beyondY1);
  std::printf("\n");
  if (argc == 6 && !sdl_backend::WritePng(argv[5], mask.data(), a->w, a->h)) {
    std::fprintf(stderr, "tiva-picture-diff: cannot write %s\n", argv[5]);
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return within >= share ? 0 : 1;
}
