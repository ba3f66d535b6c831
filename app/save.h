// Story and upgrade progress, its 124-byte file "Save/savedata.dat", and the rules
// that turn STATUS levels into the player's base values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SaveRecord {
  int32_t magcells;
  int32_t missionNumber;
  int32_t missionDone;
  int32_t eventNumber;
  int32_t equippedSkills[3];
  uint8_t ownedSkills[21];
  uint8_t padding49[3];
  int32_t equippedPerks[3];
  uint8_t ownedPerks[28];
  int32_t statusLevel[4];  // HP, SP, ATTACK, SPEED
  uint8_t loungeHelpPending;
  uint8_t battleHelpPending;
  uint8_t padding110[2];
  int32_t checkA;
  int32_t checkB;
  int32_t checkC;
};
static_assert(sizeof(SaveRecord) == 124);
static_assert(offsetof(SaveRecord, ownedSkills) == 28);
static_assert(offsetof(SaveRecord, equippedPerks) == 52);
static_assert(offsetof(SaveRecord, ownedPerks) == 64);
static_assert(offsetof(SaveRecord, statusLevel) == 92);
static_assert(offsetof(SaveRecord, loungeHelpPending) == 108);
static_assert(offsetof(SaveRecord, checkA) == 112);

struct PlayerBaseStatsRecord {
  int32_t hp;
  int32_t maxHp;
  int32_t sp;
  int32_t maxSp;
  int32_t attack;
  float speed;
};

extern SaveRecord Progress;
extern SaveRecord ProgressBackup;
extern PlayerBaseStatsRecord PlayerBaseStats;

// Shell flags that travel with the progress (not saved).
extern bool ChapterRun;
extern int32_t LoungeEntry;   // 0 new game, 1 battle started, 2 game-over choice, 3 rested, 4 from options
extern int32_t ConfigReturn;  // 0 title, 1 lounge

// The most magcells the battle and update-machine counters can show (seven digits).
// Every gain stops here, so play never holds more.
constexpr int32_t kMaxMagcells = 9'999'999;
// Magcells held after a gain, stopped at kMaxMagcells.
int32_t MagcellsAfterGain(int32_t held, int32_t gain);

// Relative to the save root (app/save_files.h).
constexpr const char* kSavePath = "Save/savedata.dat";

// Writes a new file, flushed to the disk, and renames it over the old one, so neither
// a failed write nor a kill leaves a torn record behind. Does nothing during a chapter run.
void SaveProgress();
void ResetProgress();
void ComputeChecks(SaveRecord& record);
std::array<uint8_t, sizeof(SaveRecord)> EncodeSaveRecord(const SaveRecord& record);

// PlayerBaseStats afresh from the four STATUS levels of Progress, hit and skill points full.
void RecomputeBaseStats();

int HpSpForLevel(int level);
int AttackForLevel(int level);
float SpeedForLevel(int level);
