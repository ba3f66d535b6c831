// What the battle draws over its world: the magcell alarm, the pause menu, the
// game-over menu and the help screen that opens on the first battle, with the pictures
// and fonts they need.
#pragma once

#include <cstdint>

struct BattleArt {
  int32_t blackImage = -1;
  int32_t helpFrameImage = -1;
  int32_t helpBodyImage = -1;
  int32_t helpEnemyIcon = -1;
  int32_t helpMarkerCells[5] = {-1, -1, -1, -1, -1};
  int32_t helpSideMarks[20] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t offscreenArrowImage = -1;
  int32_t helpItemIcons[4] = {-1, -1, -1, -1};
  int32_t cellAlarmImage = -1;
  int32_t fontGameOver = -1;
  int32_t fontMenu = -1;
  int32_t fontHelpTitle = -1;
  int32_t fontHelpLabel = -1;
  int32_t fontText = -1;
};

// Loads every picture and font of the art; old handles are simply replaced.
void LoadBattleArt(BattleArt& art);

// The full-screen black sheet at `alpha`.
void DrawBattleBlack(const BattleArt& art, int alpha);
// The red warning while the magcells are gone; it swells and fades once per
// exhaustion period of 101 frames.
void DrawCellAlarm(const BattleArt& art, int drainTimer);
int CellAlarmAlpha(int drainTimer);
void DrawPauseMenu(const BattleArt& art, int cursor);
// cursor 0/1 while choosing, 10/11 once RESTART/EXIT is chosen.
void DrawGameOverMenu(const BattleArt& art, int fadeAlpha, int gameOverTimer, int cursor, int gameOverFade);
void DrawHelpScreen(const BattleArt& art, int helpTimer);
