/*
 * Draws the black picture blended at alpha, then switches blending off.
 */
#include "scenes/fade_sheet.h"

#include "app/platform.h"

void DrawBlackSheet(int blackImage, int alpha) {
  Gfx_SetBlend(1, alpha);
  Gfx_Draw(0, 0, blackImage, 0);
  Gfx_SetBlend(0, 0);
}
