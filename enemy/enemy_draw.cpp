// The shared enemy pictures and sounds, the HP gauge, the side markers and the body.
#include "app/platform.h"
#include "chara/combat_resources.h"
#include "enemy/enemy.h"
#include "enemy/enemy_sheets.h"

// These tables hold -1 until LoadEnemyImages fills them from the sheets below.
int enemyGaugeCells[3] = {-1, -1, -1};
// 26 cells: 16 body cells, then 10 attack cells loaded at offset 16.
int enemy0Cells[26] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int enemy1Cells[24] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int enemy2Cells[42] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int enemy3Cells[36] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int effect2Cells[6] = {-1, -1, -1, -1, -1, -1};
int effect3Cells[6] = {-1, -1, -1, -1, -1, -1};
int seEnemy0Strike = -1;
int seEnemy1Fire = -1;
int seEnemy2Walk = -1;
int seEnemy2Attack = -1;
int seEnemy2Attack2 = -1;
int seEnemy2Smog = -1;
int seEnemy3Dash = -1;
int seEnemy3Cue = -1;

namespace {

// Each row names the handle table, image, cell count, columns, rows and cell width and height, in
// LoadCellSheets' argument order.
constexpr CellSheet kSheets[] = {
    {enemyGaugeCells, "Images/GUI/GUI_enemygauge.png", 3, 1, 3, 128, 32},
    {enemy0Cells, "Images/Character/Enemy0.png", 16, 4, 4, 64, 64},
    {enemy0Cells + 16, "Images/Character/Enemy0_Attack.png", 10, 5, 2, 128, 128},
    {enemy1Cells, "Images/Character/Enemy1.png", 24, 4, 6, 64, 64},
    {enemy2Cells, "Images/Character/Enemy2.png", 42, 6, 7, 128, 128},
    {enemy3Cells, "Images/Character/Enemy3.png", 36, 6, 6, 64, 64},
    {effect2Cells, "Images/Effects/effect2.png", 6, 6, 1, 128, 128},
    {effect3Cells, "Images/Effects/effect3.png", 6, 6, 1, 128, 128},
};

constexpr SheetSound kSounds[] = {
    {&seEnemy0Strike, "Sounds/SE/SE_enemy0_strike.ogg"},
    {&seEnemy1Fire, "Sounds/SE/SE_enemy1_fire.ogg"},
    {&seEnemy2Walk, "Sounds/SE/SE_enemy2_walk.ogg"},
    {&seEnemy2Attack, "Sounds/SE/SE_enemy2_attack.ogg"},
    {&seEnemy2Attack2, "Sounds/SE/SE_enemy2_attack2.ogg"},
    {&seEnemy2Smog, "Sounds/SE/SE_enemy2_smog.ogg"},
    {&seEnemy3Dash, "Sounds/SE/SE_enemy3_dash.ogg"},
    {&seEnemy3Cue, "Sounds/SE/SE_enemy3_cue.ogg"},
};

}  // namespace

void LoadEnemyImages() { LoadCellSheets(kSheets); }

void LoadEnemySounds() { LoadSheetSounds(kSounds); }

void Enemy::DrawHpGauge(int lift) {
  const int y = screenY - lift - footOffset;
  // Cells 0 and 2 are drawn whole, then the bar cell 1 over them, cut to the hit-point share.
  Gfx_DrawRotated(screenX, y, 1.0, 0.0, enemyGaugeCells[0], 1, 0);
  Gfx_DrawRotated(screenX, y, 1.0, 0.0, enemyGaugeCells[2], 1, 0);
  // Scales hp to the 128-pixel cell: 250 of 500 hp draws 64 pixels; a zero maxHp draws none.
  const int width = maxHp > 0 ? static_cast<int>(static_cast<double>(hp) * 128.0 / maxHp) : 0;
  // The part is placed by its corner, half a cell (64 by 16) left of and above the gauge point.
  Gfx_DrawPart(screenX - 64, y - 16, 0, 0, width, 32, enemyGaugeCells[1], 1, 0);
}

void Enemy::DrawSideMarker(int d) {
  if (d < 0 || d > 3) return;
  const int mark = sideMark[d];
  // Marks outside None to Exposed have no cell and draw nothing.
  if (mark < SideState::None || mark > SideState::Exposed) return;
  Gfx_DrawRotated(screenX, screenY, 1.0, 0.0, sideMarkCells[SideMarkCell(mark, d)], 1, 0);
}

void Enemy::DrawBody(std::span<const int> cells) {
  if (state == EnemyState::Dying) {
    // A dying enemy shows the five down cells only during its first 15 dying frames and nothing
    // after.
    if (stateTimer < 15 && animFrame >= 0 && animFrame < 5) {
      Gfx_DrawRotated(screenX, screenY - footOffset, 1.0, 0.0, downCells[animFrame], 1, 0);
    }
  } else {
    ApplyTint();
    // An animFrame outside the table draws handle -1.
    const int cell = animFrame >= 0 && animFrame < static_cast<int>(cells.size()) ? cells[animFrame] : -1;
    Gfx_DrawRotated(screenX, screenY - footOffset, 1.0, 0.0, cell, 1, mirror);
    // Resets the tint so later drawing is not tinted by ApplyTint.
    Gfx_SetTint(255, 255, 255);
  }
}

void Enemy::DrawGaugeAndSparks(int lift) {
  DrawHpGauge(lift);
  DrawHitEffects();
}
