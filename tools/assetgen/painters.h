// Painters: one per catalogue look, each filling a canvas of the entry's size.
#pragma once

#include <string_view>

#include "app/text.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/catalogue.h"

namespace assetpack {

// Paints the entry's picture; false when its look has no painter.
bool Paint(const Entry& e, Canvas& c);

// The painters of each group; false when the look is not theirs.
bool PaintScreen(const Entry& e, Canvas& c);
bool PaintArea(const Entry& e, Canvas& c);
bool PaintCharacter(const Entry& e, Canvas& c);
bool PaintEffect(const Entry& e, Canvas& c);
bool PaintGuide(const Entry& e, Canvas& c);

// Runs f(cell index) with the canvas set to each cell of the entry's grid in turn.
template <typename F>
void EachCell(const Entry& e, Canvas& c, F&& f) {
  for (int i = 0; i < e.cells; ++i) {
    c.SetCell((i % e.columns) * e.cellW, (i / e.columns) * e.cellH, e.cellW, e.cellH);
    f(i);
  }
  c.WholeCanvas();
}

// Words painted into the entry, in the language it is painted for.
inline const char* Words(const Entry& e, std::string_view key) { return TextIn(e.language, key); }

// Shared colours.
inline const Rgba kWhite{1, 1, 1, 1};
inline const Rgba kInk{0.06f, 0.07f, 0.1f, 1};
inline const Rgba kPanel{0.05f, 0.08f, 0.14f, 0.88f};
inline const Rgba kCyan{0.3f, 0.9f, 1.f, 1};
inline const Rgba kGold{1.f, 0.82f, 0.3f, 1};

}  // namespace assetpack
