#include "tools/assetgen/paint_icon.h"

#include "tools/assetgen/painters.h"

namespace assetpack {

// The game's floor tile seen from above: a teal isometric diamond with a light core on
// a dark round plate, with a gold spark for the magcells. Drawn in fractions of the
// size so that every icon size is painted, not scaled.
void PaintIcon(Canvas& c) {
  const float s = float(c.width);
  const float mid = s / 2;
  c.Circle(mid, mid, s * 0.48f, Hex(0x141c2e));
  c.Ring(mid, mid, s * 0.48f, s * 0.48f, std::max(1.f, s * 0.03f), Hex(0x2aa7a0));
  c.Diamond(mid, mid + s * 0.04f, s * 0.78f, s * 0.46f, Hex(0x1d6f6b));
  c.Diamond(mid, mid, s * 0.78f, s * 0.46f, Hex(0x2aa7a0));
  c.Diamond(mid, mid, s * 0.44f, s * 0.26f, Hex(0xe8f8f8));
  c.DiamondOutline(mid, mid, s * 0.78f, s * 0.46f, std::max(1.f, s * 0.025f), Hex(0x9af0e8));
  if (s >= 32) c.Glow(mid + s * 0.2f, mid - s * 0.22f, s * 0.09f, s * 0.09f, kGold);
  c.Circle(mid + s * 0.2f, mid - s * 0.22f, std::max(1.f, s * 0.045f), kGold);
}

}  // namespace assetpack
