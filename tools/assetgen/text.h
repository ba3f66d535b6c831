// Lettering with the M+ fonts through SDL_ttf.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"

namespace assetpack {

enum class Weight { Black, Medium };
enum class Anchor { TopLeft, Centre };

// Opens the fonts once; false when a font file is missing.
bool OpenFonts();
void CloseFonts();

// Draws UTF-8 text at (x, y) in the current cell; an outline of `outline` pixels in `edge` first.
void Text(Canvas& c, float x, float y, const std::string& text, int size, const Rgba& colour,
          Anchor anchor = Anchor::TopLeft, Weight weight = Weight::Black, int outline = 0,
          const Rgba& edge = Rgba(0, 0, 0, 1));

}  // namespace assetpack
