// The copies the backend blends into its own screen itself wait in a list, and land
// at the next flush band by band: each band of the screen stays in the processor's
// cache while every layer of the frame is blended into it, instead of the whole
// screen going out to memory and back once per layer.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/pixel_blend.h"

namespace sdl_backend {

struct Sheet;

// Below this many pixels visited a flush lands on the game's thread alone. Measured
// with bench_draw_helpers --sweep on a quiet machine: up to about 2.8 million pixels
// sharing is slower in wall time and costs 0.2-0.3 ms more processor time a frame; at
// 3.7 million it pays (0.77 against 0.92 ms). A title screen visits 0.9 million, a
// battle frame's two flushes 6.4 and 3.7 million.
constexpr long kWorthSharing = 3'000'000;

struct OwnDraw {
  // A reference to the pixels is held until the draw has landed, so freeing a picture
  // or a cached text in between is safe. None: the draw clears the screen to black.
  SDL_Surface* pixels = nullptr;
  // With a sheet, only its row runs are visited and its opaque runs use opaqueBlend;
  // without, every pixel of the part is blended.
  std::shared_ptr<const Sheet> sheet;
  SDL_Rect part{};  // within pixels
  int dx = 0, dy = 0;  // where the part's top-left lands; it may hang off the screen
  bool mirror = false;
  PixelBlend blend;
  PixelBlend opaqueBlend;
};

// Queues a draw into the screen; the caller has checked there is one.
void QueueOwnDraw(OwnDraw draw);
// Forgets the queued draws and clears the screen to black in their place: cleared
// band by band, the screen need not go out to memory an extra time each frame.
void QueueClear();
// Lands every queued draw. Whatever else reads or writes the screen (SDL's own
// drawing, present, read-back) calls this first.
void FlushOwnDraws();
// The same, and then every band of the finished screen is copied into copyTo (a
// surface of the screen's size and pixel format) while it is still in the cache.
// A frame that repeats the last one copied into copyTo exactly lands nowhere: both
// hold it already. False, with nothing landed, when there was nothing waiting.
bool FlushOwnDrawsInto(SDL_Surface* copyTo);
// What a flush for a window's pixels did.
enum class Landed {
  kNothing,   // nothing was waiting
  kRepeated,  // the frame repeats the last one shown there exactly: nothing landed
  kDrawn,
};
// Rows top..bottom of the screen.
struct RowSpan {
  int top = 0, bottom = 0;
};
// The same for a window the screen is not copied into as it is (a scaled one): the
// draws land in the screen only, and a frame that repeats the last one shown in
// window exactly lands nowhere. changed receives the rows where the screen may now
// differ from that last frame: all of them unless the two frames' draws pair up one
// for one, when only the rows of the draws that differ can have changed.
Landed FlushOwnDrawsFor(SDL_Surface* window, RowSpan* changed);
// Sets that number for a benchmark or a test; -1 goes back to the usual one.
void SetWorthSharing(long pixels);
// Forgets queued draws without landing them, when the screen goes away.
void DropOwnDraws();
// Whatever the window's pixels hold is no longer taken to be the last frame shown:
// they may be new ones.
void ForgetShownFrame();

}  // namespace sdl_backend
