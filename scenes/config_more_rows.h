// The options after the music volume and the window mode, on a second page below them:
// effects volume, keys, window size, frame time, off-screen enemies and language.
// Each takes effect at once and lives in the player's settings file (Prefs).
#pragma once

namespace config_more {

enum Row : int { EffectsVolume, Keys, WindowSize, FrameTime, OffscreenArrows, Language, kRowCount };

// One step left (-1) or right (+1) on the row; `firstFrame` is false while an arrow
// repeats, which only the volume follows. True when the setting changed, and it is in
// effect already, so the cursor sound that follows is heard at a new effects volume.
bool Step(int row, int direction, bool firstFrame);

// The options' background has the first page's labels drawn in; pages of other rows
// cover its inner panel down to `bottom` with the panel's own colour first.
void CoverPanel(int bottom);

// The page's rows, `selected` standing out (-1 for none).
void Draw(int selected, int font);
// The line on the first page saying that more follow below.
void DrawMoreHint(int font);

}  // namespace config_more
