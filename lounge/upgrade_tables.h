// What the update machine sells and where its pages write it: prices, list positions,
// and the catalogue keys of notes, names and descriptions.
#pragma once

#include <cstdint>

#include "chara/attack_skills.h"

namespace upgrade {

constexpr int32_t kMaxLevel = 10;
constexpr int32_t kStatusRows = 4;  // HP, SP, ATTACK, SPEED
constexpr int32_t kSlots = 3;
constexpr int32_t kSkillWindow = 10;
constexpr int32_t kPerkWindow = 6;

// Magcells that raise a STATUS level from the index to the next; level 10 is never raised.
constexpr int32_t kLevelUpCost[kMaxLevel] = {-1, 100, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000};

// A skill's row in the menu; its name, SP cost and power belong to the skill itself.
// Names are centred on x 821 in the list and x 571 in the slots.
struct SkillMenuRow {
  int32_t listX;
  int32_t slotX;
  int32_t price;     // -1: never bought (the empty slot)
  const char* note;  // catalogue key; nullptr: none
};

constexpr SkillMenuRow kSkillMenu[kSkillCount] = {
    {805, 555, -1, nullptr},
    {781, 531, 0, nullptr},
    {781, 531, 0, nullptr},
    {781, 531, 0, nullptr},
    {789, 539, 500, nullptr},
    {797, 547, 1000, nullptr},
    {765, 515, 1000, nullptr},
    {797, 547, 1000, "machine.skill.note.nullify"},
    {805, 555, 1500, nullptr},
    {781, 531, 1500, nullptr},
    {789, 539, 1500, "machine.skill.note.weakness"},
    {765, 515, 2500, "machine.skill.note.attack"},
    {765, 515, 2500, "machine.skill.note.speed"},
    {789, 539, 2500, nullptr},
    {765, 515, 3000, nullptr},
    {797, 547, 3000, nullptr},
    {781, 531, 2500, nullptr},
    {789, 539, 3000, nullptr},
    {789, 539, 3000, "machine.skill.note.nullify"},
    {797, 547, 4000, nullptr},
    {773, 523, 4000, nullptr},
};

// Skills from this id on have no battle effect yet: using one only spends its SP. The
// detail says so under the note, so nobody pays for an effect that is not there.
constexpr int32_t kFirstSkillWithoutEffect = 8;
constexpr const char* kNoEffectNote = "machine.skill.note.no_effect";

// The shadows hit with the player's own attack power, so the menu shows that instead.
constexpr bool IsShadowSkill(int32_t id) { return id >= 1 && id <= 3; }

// A perk's row in the menu. List names are centred on x 740 in the 20-pixel font, slot
// names on x 608 in the 16-pixel one.
struct PerkMenuRow {
  const char* name;  // catalogue keys
  int32_t listX;
  int32_t slotX;
  int32_t price;  // -1: never bought (the empty slot)
  bool dropRate;  // raises an item's drop rate: at most one of these is worn
  const char* description;  // nullptr: none
};

constexpr PerkMenuRow kPerkMenu[kPerkCount] = {
    {"perk.name.0", 720, 600, -1, false, nullptr},
    {"perk.name.1", 650, 536, 100, true, "perk.description.1"},
    {"perk.name.2", 650, 536, 100, true, "perk.description.2"},
    {"perk.name.3", 640, 528, 100, true, "perk.description.3"},
    {"perk.name.4", 640, 528, 100, true, "perk.description.4"},
    {"perk.name.5", 690, 568, 100, false, "perk.description.5"},
    {"perk.name.6", 690, 568, 100, false, "perk.description.6"},
    {"perk.name.7", 680, 560, 100, false, "perk.description.7"},
    {"perk.name.8", 680, 560, 100, false, "perk.description.8"},
    {"perk.name.9", 650, 536, 500, false, "perk.description.9"},
    {"perk.name.10", 690, 568, 500, false, "perk.description.10"},
    {"perk.name.11", 690, 568, 1000, false, "perk.description.11"},
    {"perk.name.12", 690, 568, 2000, false, "perk.description.12"},
    {"perk.name.13", 650, 536, 2000, false, "perk.description.13"},
    {"perk.name.14", 690, 568, 2000, false, "perk.description.14"},
    {"perk.name.15", 670, 552, 2000, false, "perk.description.15"},
    {"perk.name.16", 700, 576, 2000, false, "perk.description.16"},
    {"perk.name.17", 650, 536, 2000, false, "perk.description.17"},
    {"perk.name.18", 640, 528, 1500, true, "perk.description.18"},
    {"perk.name.19", 640, 528, 1500, true, "perk.description.19"},
    {"perk.name.20", 630, 520, 1500, true, "perk.description.20"},
    {"perk.name.21", 630, 520, 1500, true, "perk.description.21"},
    {"perk.name.22", 680, 560, 1500, false, "perk.description.22"},
    {"perk.name.23", 680, 560, 1500, false, "perk.description.23"},
    {"perk.name.24", 670, 552, 1500, false, "perk.description.24"},
    {"perk.name.25", 670, 552, 1500, false, "perk.description.25"},
    {"perk.name.26", 680, 560, 1500, false, "perk.description.26"},
    {"perk.name.27", 680, 560, 2500, false, "perk.description.27"},
};

constexpr bool IsDropRatePerk(int32_t id) {
  return id >= 0 && id < kPerkCount && kPerkMenu[id].dropRate;
}

// Where a STATUS cost of n digits starts.
constexpr int32_t kCostX[8] = {745, 745, 740, 735, 730, 725, 720, 715};

// Where the machine frame's magcell count ("%11d") starts: the first row whose limit the
// count is below. From 10,000,000 on it is not drawn.
struct CountColumn {
  int32_t below;
  int32_t x;
};
constexpr CountColumn kMagcellCountX[] = {
    {10, 200}, {100, 188}, {1000, 176}, {10000, 164}, {100000, 152}, {1000000, 140}, {10000000, 128},
};

}  // namespace upgrade
