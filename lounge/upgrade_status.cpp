// STATUS: one level at a time of HP, SP, ATTACK and SPEED.
#include "app/keys.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "chara/player.h"
#include "lounge/upgrade_menu.h"
#include "lounge/upgrade_slots.h"
#include "lounge/upgrade_tables.h"

namespace {

enum Row : int32_t { HpRow = 0, SpRow = 1, AttackRow = 2, SpeedRow = 3 };

// Where each row writes on the page.
struct StatusRowLayout {
  const char* label;  // catalogue key
  int32_t labelX;
  int32_t y;  // of the label and the value; the level sits 10 above, the cost 25 below
};
constexpr StatusRowLayout kRows[upgrade::kStatusRows] = {
    {"machine.status.hp", 530, 190},
    {"machine.status.sp", 530, 290},
    {"machine.status.attack", 490, 390},
    {"machine.status.speed", 500, 490}};

// The new level's value goes into the base stats and, so the status display shows it at
// once, into the display player, with the equipped perks on top as the PERK page does.
void RaiseLevel(int32_t row, int32_t level, Player& player) {
  switch (row) {
    case HpRow: PlayerBaseStats.maxHp = HpSpForLevel(level); break;
    case SpRow: PlayerBaseStats.maxSp = HpSpForLevel(level); break;
    case AttackRow: PlayerBaseStats.attack = AttackForLevel(level); break;
    case SpeedRow: PlayerBaseStats.speed = SpeedForLevel(level); break;
  }
  ShowStatsOnPlayer(player);
}

int32_t Digits(int32_t value) {
  int32_t digits = 1;
  while (value >= 10 && digits < 7) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

void UpgradeMenu::UpdateStatusPage(MachineFrame& frame) {
  const UpgradeSounds& sounds = frame.sounds;
  if (MachineKeyFires(Key::Up)) {
    Snd_Play(sounds.seMachineCursor, 1, 1);
    machineRow = (machineRow + upgrade::kStatusRows - 1) % upgrade::kStatusRows;
  }
  if (MachineKeyFires(Key::Down)) {
    Snd_Play(sounds.seMachineCursor, 1, 1);
    machineRow = (machineRow + 1) % upgrade::kStatusRows;
  }
  if (MachineKeyPressed(Key::Enter)) {
    int32_t& level = Progress.statusLevel[machineRow];
    // A level outside 1..9 has no price (-1) and is never raised.
    const int cost = LevelUpCost(level);
    if (cost < 0 || Progress.magcells < cost) {
      Snd_Play(sounds.seMachineCant, 1, 1);
    } else {
      Snd_Play(sounds.seMachineDecide2, 1, 1);
      Progress.magcells -= cost;
      ++level;
      RaiseLevel(machineRow, level, frame.player);
    }
  }
  if (MachineKeyPressed(Key::Escape)) {
    Snd_Play(sounds.seMachineUndecide, 1, 1);
    --frame.machineDepth;
    machineRow = 0;
    RecomputeBaseStats();
  }
}

void UpgradeMenu::DrawStatusPage(const MachineFrame& frame) const {
  const unsigned white = MenuWhite();
  const UpgradeFonts& fonts = frame.fonts;
  for (int row = 0; row < upgrade::kStatusRows; ++row) {
    Gfx_Draw(20, 100 * row - 10, frame.images.statusTextbox, 1);
  }
  for (const StatusRowLayout& row : kRows) {
    Font_Draw(CentredX(row.labelX, row.label, fonts.font30), row.y, Text(row.label), white, fonts.font30, 0, 0);
  }

  const int32_t* level = Progress.statusLevel;
  // The base values, without perks.
  Font_DrawFormat(900, kRows[HpRow].y, white, fonts.font30, "%d", HpSpForLevel(level[HpRow]));
  Font_DrawFormat(900, kRows[SpRow].y, white, fonts.font30, "%d", HpSpForLevel(level[SpRow]));
  Font_DrawFormat(900, kRows[AttackRow].y, white, fonts.font30, "%d", AttackForLevel(level[AttackRow]));
  Font_DrawFormat(900, kRows[SpeedRow].y, white, fonts.font30, "%.0f",
                  static_cast<double>(SpeedForLevel(level[SpeedRow])));

  Font_Draw(CentredX(718, "machine.level", fonts.font20), 150, Text("machine.level"), white, fonts.font20, 0, 0);
  for (int row = 0; row < upgrade::kStatusRows; ++row) {
    const int32_t y = kRows[row].y - 10;
    if (level[row] >= upgrade::kMaxLevel) {
      Font_Draw(730, y, Text("machine.max"), white, fonts.font15, 0, 0);
    } else {
      Font_DrawFormat(745, y, white, fonts.font15, "%d", level[row]);
    }
  }
  Font_Draw(CentredX(708, "machine.magcells", fonts.font20), 245, Text("machine.magcells"), white, fonts.font20, 0, 0);
  for (int row = 0; row < upgrade::kStatusRows; ++row) {
    const int32_t y = kRows[row].y + 25;
    if (level[row] >= upgrade::kMaxLevel) {
      Font_Draw(730, y - 3, "-----", white, fonts.font15, 0, 0);
    } else {
      const int cost = LevelUpCost(level[row]);
      Font_DrawFormat(upgrade::kCostX[Digits(cost)], y, white, fonts.font15, "%d", cost);
    }
  }
  if (frame.machineDepth == 1) {
    DrawBlinking(20, 100 * machineRow - 10, frame.images.statusMarker, frame.openTimer);
  }
}
