/*
 * Tries each painter group in turn; the first group that claims the look paints it, and false
 * means none did.
 */
#include "tools/assetgen/painters.h"

namespace assetpack {

bool Paint(const Entry& e, Canvas& c) {
  return PaintScreen(e, c) || PaintArea(e, c) || PaintCharacter(e, c) || PaintEffect(e, c) || PaintGuide(e, c);
}

}  // namespace assetpack
