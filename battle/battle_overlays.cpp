/*
 * Loads the battle's overlay pictures and fonts into a BattleArt, and draws its dimming sheet,
 * magcell alarm, pause and game-over menus and animated help screen from them. Every overlay text
 * is a catalogue key placed by hand at the Japanese text's spot. Titles, labels and menu choices
 * go through CentredX to keep that centre, while list lines keep the Japanese start. Each fading
 * draw sets blending, draws, then resets blending to 0 so later draws are opaque. The drawers use
 * the handles that LoadBattleArt fills in.
 */
#include "battle/battle_overlays.h"

#include <iterator>

#include "app/platform.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "app/worded_pictures.h"
#include "chara/chara_common.h"
#include "chara/combat_resources.h"

namespace {

// A catalogue key with the spot, placed by hand, where its Japanese text was drawn.
struct TextAt {
  int x;
  int y;
  const char* text;  // catalogue key
};

constexpr TextAt kPauseTexts[] = {
    {610, 150, "battle.pause.title"}, {580, 300, "battle.pause.continue"}, {590, 380, "battle.pause.restart"},
    {610, 460, "battle.pause.exit"}};
constexpr int kPauseCursorX = 550;
// The cursor rows match the three choices below the title: continue, restart and exit.
constexpr int kPauseCursorY[3] = {300, 380, 460};

constexpr TextAt kGameOverTitle = {505, 275, "battle.gameover.title"};
constexpr TextAt kGameOverChoices[] = {{470, 380, "battle.gameover.restart"}, {750, 380, "battle.gameover.exit"}};
// The cursor x for restart (0) and exit (1), 30 pixels left of each choice.
constexpr int kGameOverCursorX[2] = {440, 720};
constexpr int kGameOverCursorY = 380;

constexpr TextAt kHelpTitle = {540, 80, "battle.help.title"};
constexpr TextAt kHelpRules[] = {
    {200, 220, "battle.help.rule.0"},
    {200, 250, "battle.help.rule.1"},
    {200, 280, "battle.help.rule.2"},
    {200, 310, "battle.help.rule.3"},
};
constexpr TextAt kHelpMarkerLabels[] = {{1050, 250, "battle.help.marker.counter"},
                                        {910, 250, "battle.help.marker.guard"},
                                        {1050, 340, "battle.help.marker.break"},
                                        {910, 340, "battle.help.marker.none"}};
constexpr TextAt kHelpItemTexts[] = {{230, 390, "battle.help.item.hp"},
                                     {230, 490, "battle.help.item.sp"},
                                     {670, 390, "battle.help.item.attack"},
                                     {670, 490, "battle.help.item.speed"}};
// Icon i sits beside kHelpItemTexts[i]: HP and SP recovery in the left column, attack and speed
// boosts in the right. This is the same order as helpItemIcons in LoadBattleArt.
constexpr int kHelpItemIconX[4] = {200, 200, 640, 640};
constexpr int kHelpItemIconY[4] = {400, 500, 400, 500};
constexpr TextAt kHelpMagcellRules[] = {
    {200, 560, "battle.help.magcells.0"},
    {200, 600, "battle.help.magcells.1"},
};

// The marker diagram: the ring, then one side of each kind beside its label: guarded
// up-left, open down-left, broken down-right, counter up-right.
struct MarkerPart {
  int sideState;
  int direction;
};
// Each part picks one cell of the side-mark sheet through SideMarkCell. All are drawn centred on
// the ring's point, so they overlay into one diagram.
constexpr MarkerPart kHelpMarkers[] = {
    {SideState::Guard, 0}, {SideState::None, 1}, {SideState::Break, 2}, {SideState::Counter, 3}};
// Ties the fixed size of helpSideMarks to the sheet's cell count, so the array has exactly the
// room the loaded sheet needs.
static_assert(std::size(BattleArt{}.helpSideMarks) == kSideMarkCells);
constexpr int kHelpDiagramX = 1000;
constexpr int kHelpDiagramY = 300;
constexpr int kHelpEnemyIconY = 288;

// The frame opens sideways from the centre line over these frames of the help screen.
constexpr int kFrameOpenStart = 30;
constexpr int kFrameOpenEnd = 40;
// Over frames 30 to 39 the frame widens by 64 pixels on each side of x=640. At t=35 it shows 640
// pixels starting at x=320; from t=40 the whole image is drawn.
constexpr int kFrameHalfStep = 64;

unsigned White() { return Gfx_Color(255, 255, 255); }

// Lines of a list start where the Japanese ones do; a title or a label keeps its centre.
void DrawText(const TextAt& t, int font) { Font_Draw(t.x, t.y, Text(t.text), White(), font, 0); }
void DrawCentredText(const TextAt& t, int font) {
  Font_Draw(CentredX(t.x, t.text, font), t.y, Text(t.text), White(), font, 0);
}

// Draws an image with its centre at x,y, unscaled and unrotated.
void DrawCentred(int x, int y, int image) { Gfx_DrawRotated(x, y, 1.0, 0.0, image, 1, 0); }

void DrawHelpTexts(const BattleArt& art) {
  DrawCentredText(kHelpTitle, art.fontHelpTitle);
  for (const TextAt& t : kHelpRules) DrawText(t, art.fontText);
  for (const TextAt& t : kHelpMarkerLabels) DrawCentredText(t, art.fontHelpLabel);
  // The ring goes first, then the side marks over it, then the enemy icon 12 pixels above the
  // diagram's centre.
  DrawCentred(kHelpDiagramX, kHelpDiagramY, art.helpMarkerCells[0]);
  for (const MarkerPart& m : kHelpMarkers) {
    DrawCentred(kHelpDiagramX, kHelpDiagramY, art.helpSideMarks[SideMarkCell(m.sideState, m.direction)]);
  }
  DrawCentred(kHelpDiagramX, kHelpEnemyIconY, art.helpEnemyIcon);
  for (int i = 0; i < 4; ++i) DrawCentred(kHelpItemIconX[i], kHelpItemIconY[i], art.helpItemIcons[i]);
  for (const TextAt& t : kHelpItemTexts) DrawText(t, art.fontText);
  for (const TextAt& t : kHelpMagcellRules) DrawText(t, art.fontText);
}

}  // namespace

void LoadBattleArt(BattleArt& art) {
  art.blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  art.helpFrameImage = Gfx_LoadImage("Images/Lounge/Help_frame.png", 0);
  art.helpBodyImage = Gfx_LoadImage("Images/Lounge/Help_body.png", 0);
  // A sheet load fills an array, so each single-cell picture is loaded into a one-cell array and
  // read back into its scalar handle.
  int enemyCell[1] = {-1};
  Gfx_LoadImageCells("Images/Character/Enemy0.png", 1, 1, 1, 64, 64, enemyCell, 0);
  art.helpEnemyIcon = enemyCell[0];
  // The marker sheet is cut into 5 cells of 128 by 128; the help diagram draws cell 0, the ring.
  Gfx_LoadImageCells("Images/Character/Marker.png", 5, 5, 1, 128, 128, art.helpMarkerCells, 0);
  Gfx_LoadImageCells("Images/Character/SideMark.png", kSideMarkCells, kSideMarkColumns, kSideMarkRows, 128, 128,
                     art.helpSideMarks, 0);
  art.offscreenArrowImage = Gfx_LoadImage("Images/Battle/EnemyArrow.png", 0);
  constexpr const char* kItemFiles[4] = {"Images/Battle/Item_HPRec.png", "Images/Battle/Item_MPRec.png",
                                         "Images/Battle/Item_ATKUp.png", "Images/Battle/Item_SPDUp.png"};
  for (int i = 0; i < 4; ++i) {
    int cell[1] = {-1};
    Gfx_LoadImageCells(kItemFiles[i], 1, 1, 1, 64, 64, cell, 0);
    art.helpItemIcons[i] = cell[0];
  }
  // This is a worded picture, so PicturePath picks the chosen language's file at load time; the
  // handle keeps that file until LoadBattleArt runs again.
  art.cellAlarmImage = Gfx_LoadImage(PicturePath("Images/Battle/Cell0effect.png").c_str(), 0);
  art.fontGameOver = Font_Create("M+ 1c medium", 30, 10, 2, -1, -1, 0, -1);
  art.fontMenu = Font_Create("M+ 1c medium", 20, 5, 3, -1, -1, 0, -1);
  art.fontHelpTitle = Font_Create("M+ 1c black", 80, 10, 3, -1, 3, 0, -1);
  art.fontHelpLabel = Font_Create("M+ 1c medium", 15, 10, 2, -1, -1, 0, -1);
  art.fontText = Font_Create("M+ 1c black", 20, 5, 2, -1, -1, 0, -1);
}

void DrawBattleBlack(const BattleArt& art, int alpha) {
  Gfx_SetBlend(1, alpha);
  Gfx_Draw(0, 0, art.blackImage, 0);
  Gfx_SetBlend(0, 0);
}

// Rises from 0 to 255 over timer 0 to 50, then falls back: timer 25 gives 127, 50 gives 255, 75
// gives 128 and 100 gives 0.
int CellAlarmAlpha(int drainTimer) {
  if (drainTimer < 50) return drainTimer * 255 / 50;
  return (50 - drainTimer) * 255 / 50 + 255;
}

void DrawCellAlarm(const BattleArt& art, int drainTimer) {
  Gfx_SetBlend(1, CellAlarmAlpha(drainTimer));
  Gfx_Draw(0, 0, art.cellAlarmImage, 1);
  Gfx_SetBlend(0, 0);
}

void DrawPauseMenu(const BattleArt& art, int cursor) {
  DrawBattleBlack(art, 150);
  for (const TextAt& t : kPauseTexts) DrawCentredText(t, art.fontMenu);
  // A cursor outside 0 to 2 draws no marker.
  if (cursor >= 0 && cursor < 3) Font_Draw(kPauseCursorX, kPauseCursorY[cursor], "■", White(), art.fontMenu, 0);
}

void DrawGameOverMenu(const BattleArt& art, int fadeAlpha, int gameOverTimer, int cursor, int gameOverFade) {
  DrawBattleBlack(art, fadeAlpha);
  // The title, choices and cursor fade in over 100 frames of gameOverTimer. They sit between the
  // dimming sheet below and a second black sheet above, which fades the whole screen by
  // gameOverFade.
  Gfx_SetBlend(1, gameOverTimer * 255 / 100);
  DrawCentredText(kGameOverTitle, art.fontGameOver);
  for (const TextAt& t : kGameOverChoices) DrawCentredText(t, art.fontText);
  // cursor % 10 maps the chosen values 10 and 11 back to 0 and 1, so the marker stays beside the
  // chosen option.
  const int choice = cursor % 10;
  if (choice == 0 || choice == 1) {
    Font_Draw(kGameOverCursorX[choice], kGameOverCursorY, "■", White(), art.fontText, 0);
  }
  Gfx_SetBlend(0, 0);
  DrawBattleBlack(art, gameOverFade);
}

void DrawHelpScreen(const BattleArt& art, int t) {
  DrawBattleBlack(art, 100);
  // The body fades in over frames 0 to 30, the frame opens from 30 to 40, and the texts fade in
  // from frame 40 over the next 10.
  Gfx_SetBlend(1, t * 255 / 30);
  Gfx_Draw(0, 0, art.helpBodyImage, 1);
  Gfx_SetBlend(0, 0);
  if (t >= kFrameOpenStart) {
    Gfx_SetBlend(1, 200);
    if (t >= kFrameOpenEnd) {
      Gfx_Draw(0, 0, art.helpFrameImage, 1);
    } else {
      const int k = t - kFrameOpenStart;
      const int left = 640 - kFrameHalfStep * k;
      Gfx_DrawPart(left, 0, left, 0, 2 * kFrameHalfStep * k, 720, art.helpFrameImage, 1, 0);
    }
    Gfx_SetBlend(0, 0);
  }
  if (t >= kFrameOpenEnd) {
    Gfx_SetBlend(1, (t - kFrameOpenEnd) * 255 / 10);
    DrawHelpTexts(art);
    Gfx_SetBlend(0, 0);
  }
}
