/*
 * Holds the live progress record and base values and writes the record as its 124-byte file:
 * SaveProgress stamps check values into Progress, copies it out through EncodeSaveRecord and hands
 * the bytes to ReplaceFileSafely, unless a chapter run is on. ResetProgress and RecomputeBaseStats
 * set PlayerBaseStats, either to the level-1 values or from Progress's STATUS levels.
 */
#include "app/save.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "app/save_files.h"

SaveRecord Progress{};
SaveRecord ProgressBackup{};
PlayerBaseStatsRecord PlayerBaseStats{100, 100, 100, 100, 10, 23.0f};
bool ChapterRun = false;
int32_t LoungeEntry = 0;
int32_t ConfigReturn = 0;

namespace {

// Nothing reads the check values back; they only make hand-edited files stand out.
constexpr uint32_t kCheckAMul = 7, kCheckADiv = 3;
constexpr uint32_t kCheckBAdd = 13, kCheckBMul = 5, kCheckBDiv = 2;
constexpr uint32_t kCheckCMul = 11, kCheckCDiv = 4;

// 32-bit arithmetic that wraps like the file's int32 fields instead of overflowing.
int32_t Scaled(uint32_t sum, uint32_t mul, uint32_t div) {
  return static_cast<int32_t>(sum * mul) / static_cast<int32_t>(div);
}

constexpr float kSpeedTable[10] = {23, 24, 25, 26, 27, 28, 29, 31, 33, 35};

}  // namespace

// For a fresh ResetProgress record with event 0: a = 300 + 1 + four levels of 1 = 305, so checkA =
// 305 × 7 / 3 = 711; b = 0 + 13 = 13, so checkB = 65 / 2 = 32; c = 1 + 1 + one owned skill + one
// owned perk = 4, so checkC = 44 / 4 = 11.
void ComputeChecks(SaveRecord& r) {
  uint32_t a = static_cast<uint32_t>(r.magcells) + static_cast<uint32_t>(r.missionNumber);
  for (int32_t level : r.statusLevel) a += static_cast<uint32_t>(level);
  r.checkA = Scaled(a, kCheckAMul, kCheckADiv);

  uint32_t b = static_cast<uint32_t>(r.missionDone) + static_cast<uint32_t>(r.eventNumber);
  for (int i = 0; i < 3; ++i) {
    b += static_cast<uint32_t>(r.equippedSkills[i]) + static_cast<uint32_t>(r.equippedPerks[i]);
  }
  r.checkB = Scaled(b + kCheckBAdd, kCheckBMul, kCheckBDiv);

  uint32_t c = r.loungeHelpPending + r.battleHelpPending;
  for (uint8_t owned : r.ownedSkills) c += owned;
  for (uint8_t owned : r.ownedPerks) c += owned;
  r.checkC = Scaled(c, kCheckCMul, kCheckCDiv);
}

std::array<uint8_t, sizeof(SaveRecord)> EncodeSaveRecord(const SaveRecord& record) {
  static_assert(std::endian::native == std::endian::little, "the file is little-endian");
  std::array<uint8_t, sizeof(SaveRecord)> bytes{};
  std::memcpy(bytes.data(), &record, sizeof record);
  // Padding bytes are always written as zero, whatever the record held.
  bytes[49] = bytes[50] = bytes[51] = 0;
  bytes[110] = bytes[111] = 0;
  return bytes;
}

void SaveProgress() {
  if (ChapterRun) return;
  ComputeChecks(Progress);
  const auto bytes = EncodeSaveRecord(Progress);
  ReplaceFileSafely(SaveFilePath(kSavePath), bytes.data(), bytes.size());
}

void ResetProgress() {
  // The event number survives a reset. Everything else returns to a new game: 300 magcells,
  // mission 1, the first skill and perk owned, and every level at 1.
  const int32_t eventNumber = Progress.eventNumber;
  Progress = SaveRecord{};
  Progress.magcells = 300;
  Progress.missionNumber = 1;
  Progress.missionDone = 0;
  Progress.eventNumber = eventNumber;
  Progress.ownedSkills[0] = 1;
  Progress.ownedPerks[0] = 1;
  for (int32_t& level : Progress.statusLevel) level = 1;
  Progress.loungeHelpPending = 1;
  Progress.battleHelpPending = 1;
  PlayerBaseStats = {100, 100, 100, 100, 10, 23.0f};
}

int32_t MagcellsAfterGain(int32_t held, int32_t gain) {
  // The sum is taken in 64 bits so held + gain cannot overflow: 9,999,000 + 5,000 gives
  // 10,004,000, which stops at 9,999,999.
  return static_cast<int32_t>(std::min<int64_t>(int64_t{held} + gain, kMaxMagcells));
}

int HpSpForLevel(int level) {
  if (level < 1) level = 1;
  if (level >= 10) return 1000;
  return 100 * level;
}

int AttackForLevel(int level) {
  if (level < 1) level = 1;
  if (level > 10) level = 10;
  // Level 1 gives 10 and level 10 gives 30; level 4 gives 3 × 2.2222223 + 10 = 16.67, truncated to
  // 16.
  return static_cast<int>(static_cast<float>(level - 1) * 2.2222223f + 10.0f);
}

float SpeedForLevel(int level) {
  // Any level outside 1..10, 0 included, gives 35, the level-10 speed.
  if (level < 1 || level > 10) return 35.0f;
  return kSpeedTable[level - 1];
}

void RecomputeBaseStats() {
  const int32_t* level = Progress.statusLevel;
  PlayerBaseStats.hp = PlayerBaseStats.maxHp = HpSpForLevel(level[0]);
  PlayerBaseStats.sp = PlayerBaseStats.maxSp = HpSpForLevel(level[1]);
  PlayerBaseStats.attack = AttackForLevel(level[2]);
  PlayerBaseStats.speed = SpeedForLevel(level[3]);
}
