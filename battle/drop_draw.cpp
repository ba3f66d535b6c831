// Drawing the drops in the world and the magcell change numbers in the top bar.
#include <cmath>

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "world/area_mgr.h"

namespace {

void DrawCentred(int x, int y, double scale, int image) { Gfx_DrawRotated(x, y, scale, 0.0, image, 1); }

// Items bob 3 pixels up and down once a second.
int Bob(int timer) {
  return static_cast<int>(std::sin(static_cast<double>(static_cast<float>(timer) * 6.2831855f / 60.0f)) * 3.0);
}

}  // namespace

void DropMgr::DrawEntry(int i) const {
  const int itemCount = static_cast<int>(items.size());
  int sx = 0, sy = 0;
  if (i >= 0 && i < itemCount) {
    const ItemDrop& item = items[i];
    if (item.finished || item.kind < 0 || item.kind >= kItemKinds) return;
    WorldToScreen(static_cast<float>(item.x), static_cast<float>(item.y), &sx, &sy);
    if (!item.picked) {
      DrawCentred(sx, sy + Bob(item.timer), 1.0, images[4 * item.kind]);
    } else {
      DrawCentred(sx, sy, 2.0, images[4 * item.kind + 1 + item.timer / 5 % 3]);
    }
  } else if (i >= itemCount && i < EntryCount()) {
    const CollectMark& mark = collectMarks[i - itemCount];
    WorldToScreen(static_cast<float>(mark.x), static_cast<float>(mark.y), &sx, &sy);
    DrawCentred(sx, sy, 1.0, images[16 + mark.timer / 5 % 9]);
  }
}

void DropMgr::DrawCellPopups() const {
  for (const CellPopup& p : cellPopups) {
    // Fades out over the last 20 of its 50 frames.
    if (p.age >= 30) Gfx_SetBlend(1, (30 - p.age) * 255 / 20 + 255);
    const int x = p.age * 100 / 50 + 250;
    if (p.sign < 0) {
      Font_DrawFormat(x, 17, Gfx_Color(255, 0, 0), font, "%d", -p.value);
    } else {
      Font_DrawFormat(x, 17, Gfx_Color(255, 255, 255), font, "+%d", p.value);
    }
    Gfx_SetBlend(0, 0);
  }
}
