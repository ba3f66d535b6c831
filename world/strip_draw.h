// Mirrored copies of the wide fog and cloud strips.
#pragma once

// Draws the picture mirrored with its top-left corner at the screen point, like
// Gfx_DrawMirrored, but hands the renderer only the part that lands on the screen: the
// renderer flips the whole source before it clips, which for a strip 3000 pixels wide
// costs milliseconds a copy even when none of it shows.
void DrawMirroredVisible(int x, int y, int image);
