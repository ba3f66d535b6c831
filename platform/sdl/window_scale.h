// The finished screen scaled into a window of another size, letterboxed: whole-number
// scales repeat each pixel as it is, any other scale is filtered (bilinear, the same
// pixels SDL_SoftStretchLinear gives, so that lines and letters keep one width). Any
// band of the window's rows can be made on its own, so that the draw helpers share
// the work as they share the blending.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/band_workers.h"

namespace sdl_backend {

class WindowScale {
 public:
  // A screen of screenW x screenH pixels (at least 2 x 2) shown in a window of
  // windowW x windowH at (toX, toY), toW x toH in size, within the window; black around it.
  WindowScale(int screenW, int screenH, int windowW, int windowH, int toX, int toY, int toW, int toH);

  // Window rows top..bottom into rows, from the screen's pixels (32-bit, any channel
  // order: every byte is scaled alike).
  void Rows(const uint8_t* screen, ptrdiff_t screenPitch, const BandRows& rows, int top, int bottom) const;

  // The window rows made from screen rows top..bottom (bottom > top), as [*first, *last).
  void WindowRows(int top, int bottom, int* first, int* last) const;

  bool WholeNumber() const { return factor_ > 0; }
  bool For(int windowW, int windowH) const { return windowW == windowW_ && windowH == windowH_; }

 private:
  // Where an output pixel reads along one axis: pixels at and after `from`, with
  // weights (out of 128) of kWeightOne - next and next.
  struct Tap {
    int from;
    int next;
  };
  static std::vector<Tap> Taps(int source, int shown);
  void FilteredRow(const uint8_t* screen, ptrdiff_t screenPitch, int y, uint32_t* out, int16_t* mixed) const;

  int screenW_, windowW_, windowH_;
  int toX_, toY_, toW_, toH_;
  int factor_ = 0;  // the whole-number scale, else 0
  std::vector<Tap> columns_, rows_;
  std::vector<uint32_t> columnWeights_;  // each column's two 16-bit weights side by side, four times
};

}  // namespace sdl_backend
