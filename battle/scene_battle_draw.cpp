// The battle's picture: the area, the depth-sorted world, the status display and the
// overlay of the state.

#include "app/platform.h"
#include "app/preferences.h"
#include "app/save.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "battle/offscreen_arrows.h"
#include "battle/scene_battle.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "world/area_mgr.h"
#include "world/depth_order.h"

namespace {

// Used with blend mode 1 for the enemies' ground markers, drawn under the characters.
constexpr int kMarkerAlpha = 200;
// Attack objects shown behind the characters, among them, and in front of them; the
// fourth layer goes over the area's front layers.
constexpr int kLayerBelow = 0;
constexpr int kLayerAmong = 1;
constexpr int kLayerAbove = 2;
constexpr int kLayerTop = 3;

// Cycles three cells, each shown for three frames: a barrierTimer of 7 gives 7 / 3 = 2, cell 2;
// one of 9 gives 3 % 3 = 0, cell 0.
void DrawBarrier(const CharaCommon& c) {
  if (!c.barrierActive) return;
  const int* cells = c.barrierKind == 0 ? barrierCells : barrier2Cells;
  Gfx_DrawRotated(c.screenX, c.screenY, 1.0, 0.0, cells[(c.barrierTimer / 3) % 3], 1, 0);
}

}  // namespace

// Later calls cover earlier ones: the world lies between the area's back and front layers, and the
// state overlay comes last so fades and menus cover everything else.
void Scene_Battle::draw() {
  AreaMgr& area = AreaMgr::Instance();
  area.DrawBack();
  DrawWorld();
  area.DrawFront();
  AttackManager::Instance().DrawLayer(kLayerTop);
  player->DrawPopups(0);
  for (const auto& enemy : enemies) enemy->DrawPopups(1);
  if (Prefs.offscreenArrows) DrawOffscreenArrows(enemies, art.offscreenArrowImage);
  BattleHud::Instance().Draw();
  DropMgr::Instance().DrawCellPopups();
  if (Progress.magcells <= 0) DrawCellAlarm(art, drainTimer);
  DrawStateOverlay();
}

// The numbers are 0 for the player, then the enemies, then the attack objects, then the drops and
// marks. With 3 enemies, 5 attack objects and 2 drop entries: firstAttack 4, firstDrop 9, total
// 11.
void Scene_Battle::DrawWorld() {
  AttackManager& attacks = AttackManager::Instance();
  DropMgr& drops = DropMgr::Instance();
  const int enemyCountNow = static_cast<int>(enemies.size());
  const int firstAttack = 1 + enemyCountNow;
  const int firstDrop = firstAttack + attacks.ObjectCount();
  const int total = firstDrop + drops.EntryCount();

  // Kept within the capacity reserved in initialise, so a normal frame does not allocate.
  depthKeys.resize(total);
  depthOrder.resize(total);
  depthKeys[0] = static_cast<int>(player->posY);
  for (int i = 0; i < enemyCountNow; ++i) depthKeys[1 + i] = static_cast<int>(enemies[i]->posY);
  attacks.FillDepthKeys(depthKeys.data(), firstAttack);
  drops.FillDepthKeys(depthKeys.data(), firstDrop);
  // Reset to 0..total-1 each frame, since the counts and entries change from frame to frame.
  for (int i = 0; i < total; ++i) depthOrder[i] = i;
  SortByDepth(depthKeys, depthOrder);

  // Walks the sorted order, so attack objects within one layer are drawn by depth too.
  auto drawAttacks = [&](int layer) {
    for (int index : depthOrder) {
      if (index >= firstAttack && index < firstDrop) attacks.DrawEntry(index - firstAttack, layer);
    }
  };

  drawAttacks(kLayerBelow);

  // The markers are drawn before any character, so they lie under all of them.
  for (const auto& enemy : enemies) {
    if (enemy->hp <= 0) continue;
    Gfx_SetBlend(1, kMarkerAlpha);
    for (int d = 0; d < 4; ++d) enemy->DrawSideMarker(d);
    Gfx_DrawRotated(enemy->screenX, enemy->screenY, 1.0, 0.0, markerCells[0], 1, 0);
    Gfx_SetBlend(0, 0);
  }

  // Barriers are drawn before the depth-sorted pass, so every character covers them.
  DrawBarrier(*player);
  for (const auto& enemy : enemies) DrawBarrier(*enemy);

  for (int index : depthOrder) {
    if (index == 0) {
      player->Draw();
    } else if (index < firstAttack) {
      enemies[index - 1]->Draw();
    } else if (index < firstDrop) {
      attacks.DrawEntry(index - firstAttack, kLayerAmong);
    } else {
      drops.DrawEntry(index - firstDrop);
    }
  }

  drawAttacks(kLayerAbove);
}

// FadeIn, FadeOut and Leave all draw the black at fadeAlpha; Running and Cleared add nothing.
void Scene_Battle::DrawStateOverlay() {
  switch (state) {
    case BattleState::FadeIn:
    case BattleState::FadeOut:
    case BattleState::Leave:
      DrawBattleBlack(art, fadeAlpha);
      break;
    case BattleState::Running:
    case BattleState::Cleared:
      break;
    case BattleState::Paused:
      DrawPauseMenu(art, cursor);
      break;
    case BattleState::GameOver:
      DrawGameOverMenu(art, fadeAlpha, gameOverTimer, cursor, gameOverFade);
      break;
    case BattleState::Help:
      DrawHelpScreen(art, helpTimer);
      break;
  }
}
