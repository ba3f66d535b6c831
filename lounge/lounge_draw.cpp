// What the lounge draws: the world in depth order, the status display, and the overlay of
// the mode (fades, prompts, help, talk, the update machine's frame).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "battle/battle_hud.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "event/dialogue_box.h"
#include "lounge/help_keys.h"
#include "lounge/scene_lounge.h"
#include "scenes/fade_sheet.h"
#include "world/area_mgr.h"
#include "world/depth_order.h"

namespace {

// Alpha of the black sheet laid under every prompt, the help page and the machine view, so the
// lounge still shows through behind them.
constexpr int kDimAlpha = 100;

struct MenuItem {
  const char* text;
  int y;
  int boxTop;
};
// The text is drawn at y; boxTop is the top of the 29 by 71 marker box beside the entry under the
// cursor.
constexpr MenuItem kPauseItems[3] = {
    {"lounge.pause.continue", 155, 164}, {"lounge.pause.config", 315, 324}, {"lounge.pause.exit", 475, 484}};

// The go-or-rest question, by mission state.
struct Question {
  const char* text;
  // x is the centre handed to CentredX, so each question is centred on that point.
  int x, y;
  bool large;  // font30 instead of font25
};
constexpr Question kGoToSite = {"lounge.ask.site", 490, 320, false};
constexpr Question kIntercept = {"lounge.ask.intercept", 500, 320, false};
constexpr Question kGoToBase = {"lounge.ask.base", 460, 320, false};
constexpr Question kForeboding = {"lounge.ask.foreboding", 520, 310, false};
constexpr Question kRestAfterForeboding = {"lounge.ask.rest", 560, 340, false};
constexpr Question kRest = {"lounge.ask.rest", 550, 320, true};

struct HelpLine {
  const char* text;
  int y;
};
// Fallback text for each help row, drawn only when LoungeHelpKeyLine returns an empty string for
// that row.
constexpr HelpLine kHelpLines[4] = {
    {"lounge.help.move", 260},
    {"lounge.help.dodge", 350},
    {"lounge.help.act", 440},
    {"lounge.help.skills", 530},
};
struct KeyLetter {
  const char* text;
  int x, y;
};
// Labels in kWalks order, around the standing figure at (1000, 260); LoungeHelpWalkLetter may
// replace or drop each one.
constexpr KeyLetter kWalkKeys[4] = {{"W", 950, 240}, {"A", 950, 280}, {"D", 1040, 280}, {"R", 1040, 240}};
constexpr int kHelpIdleCell = 0;
constexpr int kHelpDodgeCell = 18;

// Tabs sit at x -20; the chosen one slides out to x 0.
constexpr int kTabY[3] = {0, 140, 280};
// Four status boxes, 100 pixels apart at x 20, drawn only while the machine opening fades in.
constexpr int kStatusBoxY[4] = {-10, 90, 190, 290};
// Resting centres of the side bars; the opening starts each 50 pixels further out, and the right
// bar is mirrored.
constexpr int kBarLeftX = 65;
constexpr int kBarRightX = 1215;

unsigned White() { return Gfx_Color(255, 255, 255); }
unsigned Black() { return Gfx_Color(0, 0, 0); }

void DrawAtAlpha(int alpha, int x, int y, int image) {
  Gfx_SetBlend(1, alpha);
  Gfx_Draw(x, y, image, 1);
  Gfx_SetBlend(0, 0);
}

// 0 up to 200 and back down once every 100 frames.
int TabHighlightAlpha(int t) {
  // The second modulo keeps c in 0..99 even for a negative t; t 25 gives 100, t 50 gives 200, t 75
  // gives 100 again.
  const int c = ((t % 100) + 100) % 100;
  return c < 50 ? c * 200 / 50 : (100 - c) * 200 / 50;
}

}  // namespace

// World, front layers and HUD are drawn every frame; the mode picks only the overlay, and the
// fading modes draw the black sheet at fadeAlpha.
void Scene_Lounge::draw() {
  AreaMgr& area = AreaMgr::Instance();
  area.DrawBack();
  props.DrawBack();
  DrawWorld();
  area.DrawFront();
  props.DrawFront();
  AttackManager::Instance().DrawLayer(3);
  BattleHud::Instance().Draw();

  switch (mode) {
    case LoungeMode::FadeIn:
    case LoungeMode::FadeOut:
    case LoungeMode::Leave: DrawBlackSheet(blackImage, fadeAlpha); break;
    case LoungeMode::Prompt:
      DrawBlackSheet(blackImage, kDimAlpha);
      if (promptKind == PromptKind::Pause) {
        DrawPausePrompt();
      } else {
        DrawGoOrRestPrompt();
      }
      break;
    case LoungeMode::Help:
      DrawBlackSheet(blackImage, kDimAlpha);
      Gfx_Draw(0, 0, helpBodyImage, 1);
      Gfx_Draw(0, 0, helpFrameImage, 1);
      DrawHelpPage(255);
      break;
    case LoungeMode::Machine:
      DrawBlackSheet(blackImage, kDimAlpha);
      DrawMachine();
      break;
    case LoungeMode::Opening:
      if (openKind == OpenKind::Help) {
        DrawHelpOpening();
      } else if (openTimer >= 0) {
        DrawMachineOpening();
      }
      break;
    case LoungeMode::Talk: DialogueBox::Instance().Draw(); break;
    case LoungeMode::Roam: break;
  }
}

void Scene_Lounge::DrawWorld() {
  // Keys: the player first, then the crew in list order, then the attack objects.
  AttackManager& attacks = AttackManager::Instance();
  // Each entry in order is an index into keys, decoded by range: 0 is the player, 1..crew a
  // character, firstObject and up an attack object; with 2 crew, entry 4 is object 1.
  const int crew = static_cast<int>(characters.size());
  const int objects = attacks.ObjectCount();
  const int firstObject = 1 + crew;
  std::vector<int> keys(firstObject + objects);
  std::vector<int> order(keys.size());
  keys[0] = static_cast<int>(player.posY);
  for (int i = 0; i < crew; ++i) keys[1 + i] = characters[i]->y;
  attacks.FillDepthKeys(keys.data(), firstObject);
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  SortByDepth(keys, order);

  // Objects are drawn in three passes over one order: layer 0 for all, layer 1 interleaved with
  // characters by depth, then layer 2.
  for (int entry : order) {
    if (entry >= firstObject) attacks.DrawEntry(entry - firstObject, 0);
  }
  // The barrier comes after layer 0 and before any character, cycling three cells that are each
  // held for three frames.
  if (player.barrierActive) {
    const int* cells = player.barrierKind == 0 ? barrierCells : barrier2Cells;
    Gfx_DrawRotated(player.screenX, player.screenY, 1.0, 0.0, cells[(player.barrierTimer / 3) % 3], 1);
  }
  for (int entry : order) {
    if (entry == 0) {
      player.Draw();
    } else if (entry < firstObject) {
      characters[entry - 1]->Draw();
    } else {
      attacks.DrawEntry(entry - firstObject, 1);
    }
  }
  for (int entry : order) {
    if (entry >= firstObject) attacks.DrawEntry(entry - firstObject, 2);
  }
}

void Scene_Lounge::DrawPausePrompt() {
  Gfx_Draw(0, 0, menuBarImage, 1);
  for (int i = 0; i < 3; ++i) {
    const MenuItem& item = kPauseItems[i];
    Font_Draw(i == cursor ? 147 : 127, item.y, Text(item.text), White(), font80, 0);
  }
  const MenuItem& chosen = kPauseItems[std::clamp(cursor, 0, 2)];
  Gfx_DrawBox(66, chosen.boxTop, 95, chosen.boxTop + 71, White(), 1);
}

void Scene_Lounge::DrawGoOrRestPrompt() {
  Gfx_DrawRotated(640, 360, 1.0, 0.0, messageFrameImage, 1);
  const int32_t mission = Progress.missionNumber;
  const auto say = [&](const Question& q) {
    const int font = q.large ? pageFonts.font30 : font25;
    Font_Draw(CentredX(q.x, q.text, font), q.y, Text(q.text), Black(), font, 0);
  };
  // Before a mission, a number below 17 asks about the site, 17 to 19 about interception, and 20
  // and up about the base. After missions 6 and 15, a foreboding line sits above the rest
  // question.
  if (Progress.missionDone == 0) {
    say(mission < 17 ? kGoToSite : mission < 20 ? kIntercept : kGoToBase);
  } else if (mission == 6 || mission == 15) {
    say(kForeboding);
    say(kRestAfterForeboding);
  } else {
    say(kRest);
  }
  Font_Draw(558, 370, Text("lounge.yes"), Black(), pageFonts.font30, 0);
  Font_Draw(682, 370, Text("lounge.no"), Black(), pageFonts.font30, 0);
  // The marker sits 30 pixels left of yes when cursor is 0, and 24 pixels left of no otherwise.
  Font_DrawDefault(cursor == 0 ? 528 : 658, 375, "■", Black());
}

void Scene_Lounge::DrawHelpPage(int alpha) {
  // One blend covers the title, rows and figures, so the opening can fade the whole page with a
  // single alpha.
  Gfx_SetBlend(1, alpha);
  Font_Draw(CentredX(460, "lounge.help.title", font80), 80, Text("lounge.help.title"), White(), font80, 0);
  for (int row = 0; row < 4; ++row) {
    const std::string bound = LoungeHelpKeyLine(row);
    const char* text = bound.empty() ? Text(kHelpLines[row].text) : bound.c_str();
    Font_Draw(200, kHelpLines[row].y, text, White(), pageFonts.font30, 0);
  }
  Gfx_DrawRotated(1000, 260, 1.0, 0.0, helpPlayerCells[kHelpIdleCell], 1);
  for (int i = 0; i < 4; ++i) {
    const KeyLetter& key = kWalkKeys[i];
    const std::string letter = LoungeHelpWalkLetter(i, key.text);
    if (!letter.empty()) Font_Draw(key.x, key.y, letter.c_str(), White(), pageFonts.font15, 0);
  }
  Gfx_DrawRotated(1000, 360, 1.0, 0.0, helpPlayerCells[kHelpDodgeCell], 1);
  Gfx_SetBlend(0, 0);
}

// The body fades in over frames 0 to 30 (at frame 15 its alpha is 127), the frame opens over
// frames 30 to 40, and the page text fades in from frame 40.
void Scene_Lounge::DrawHelpOpening() {
  const int t = openTimer;
  DrawBlackSheet(blackImage, kDimAlpha);
  DrawAtAlpha(t * 255 / 30, 0, 0, helpBodyImage);
  if (t >= 30) {
    // The frame opens sideways from the centre line over ten frames.
    const int k = std::min(t - 30, 10);
    Gfx_SetBlend(1, 200);
    // At k 5 the strip is 640 pixels wide from x 320; at k 10 it spans x 0 to 1280.
    Gfx_DrawPart(640 - 64 * k, 0, 640 - 64 * k, 0, 128 * k, kScreenHeight, helpFrameImage, 1);
    Gfx_SetBlend(0, 0);
  }
  if (t >= 40) DrawHelpPage((t - 40) * 255 / 10);
}

// From frame 20 the panel line widens by a tenth of the screen per frame; from frame 30 its height
// grows a tenth per frame, never below 4 pixels.
void Scene_Lounge::DrawMachineOpening() {
  const int t = openTimer;
  DrawBlackSheet(blackImage, kDimAlpha);
  // The panel: a line growing from the centre, then opening upwards and downwards.
  if (t >= 20) {
    Gfx_SetBlend(1, 200);
    if (t < 30) {
      const int w = kScreenWidth * (t - 19) / 10;
      Gfx_DrawPart(640 - w / 2, 358, 640 - w / 2, 358, w, 4, machineBaseImage, 1);
    } else {
      const int h = std::max(4, kScreenHeight * std::min(t - 29, 10) / 10);
      Gfx_DrawPart(0, 360 - h / 2, 0, 360 - h / 2, kScreenWidth, h, machineBaseImage, 1);
    }
    Gfx_SetBlend(0, 0);
  }
  // The side bars slide in during the first 20 frames; each position is worked out whole
  // and only then cut to a pixel.
  const double slide = t < 20 ? 50.0 * std::sin(t * std::numbers::pi / 40.0) : 50.0;
  Gfx_DrawRotated(static_cast<int>(kBarLeftX - 50 + slide), 360, 1.0, 0.0, machineBarImage, 1);
  Gfx_DrawRotated(static_cast<int>(kBarRightX + 50 - slide), 360, 1.0, 0.0, machineBarImage, 1, 1);
  // The frame lines blink in, then stay.
  if (t >= 50 || (t >= 40 && ((t - 40) / 2) % 2 == 0)) DrawAtAlpha(200, 0, 0, machineMainImage);
  if (t >= 50) {
    const int a = (t - 50) * 255 / 10;
    DrawAtAlpha(a, 0, 0, machineDispImage);
    for (int tab = 0; tab < 3; ++tab) DrawAtAlpha(a, tab == MachineTab::Status ? 0 : -20, kTabY[tab], machineTabImages[tab]);
    for (int y : kStatusBoxY) DrawAtAlpha(a, 20, y, pageImages.statusTextbox);
  }
}

void Scene_Lounge::DrawMachine() {
  DrawAtAlpha(200, 0, 0, machineBaseImage);
  Gfx_DrawRotated(kBarLeftX, 360, 1.0, 0.0, machineBarImage, 1);
  Gfx_DrawRotated(kBarRightX, 360, 1.0, 0.0, machineBarImage, 1, 1);
  DrawAtAlpha(200, 0, 0, machineMainImage);
  Gfx_Draw(0, 0, machineDispImage, 1);
  for (int tab = 0; tab < 3; ++tab) Gfx_Draw(tab == machineTab ? 0 : -20, kTabY[tab], machineTabImages[tab], 1);
  // At machineDepth 0 the chosen tab's highlight pulses with openTimer; at any other depth it
  // holds steady at alpha 200.
  DrawAtAlpha(machineDepth == 0 ? TabHighlightAlpha(openTimer) : 200, 0, kTabY[machineTab], machineTabHighlightImage);
  Font_Draw(110, 560, Text("machine.magcells"), White(), pageFonts.font20, 0);
  DrawMagcellCount(pageFonts.font30);
  const MachineFrame frame = MachineView();
  upgradeMenu.Draw(frame);
}
