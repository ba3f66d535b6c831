// What the update machine sells and where its pages write it: prices, list positions,
// notes and descriptions.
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
  const char* note;  // nullptr: none
};

constexpr SkillMenuRow kSkillMenu[kSkillCount] = {
    {805, 555, -1, nullptr},
    {781, 531, 0, nullptr},
    {781, 531, 0, nullptr},
    {781, 531, 0, nullptr},
    {789, 539, 500, nullptr},
    {797, 547, 1000, nullptr},
    {765, 515, 1000, nullptr},
    {797, 547, 1000, "攻撃を無効化"},
    {805, 555, 1500, nullptr},
    {781, 531, 1500, nullptr},
    {789, 539, 1500, "弱点表出"},
    {765, 515, 2500, "攻撃力アップ"},
    {765, 515, 2500, "スピードアップ"},
    {789, 539, 2500, nullptr},
    {765, 515, 3000, nullptr},
    {797, 547, 3000, nullptr},
    {781, 531, 2500, nullptr},
    {789, 539, 3000, nullptr},
    {789, 539, 3000, "攻撃を無効化"},
    {797, 547, 4000, nullptr},
    {773, 523, 4000, nullptr},
};

// Skills from this id on have no battle effect yet: using one only spends its SP. The
// detail says so under the note, so nobody pays for an effect that is not there.
constexpr int32_t kFirstSkillWithoutEffect = 8;
constexpr const char* kNoEffectNote = "使用してもＳＰを消費するのみ";

// The shadows hit with the player's own attack power, so the menu shows that instead.
constexpr bool IsShadowSkill(int32_t id) { return id >= 1 && id <= 3; }

// A perk's row in the menu. List names are centred on x 740 in the 20-pixel font, slot
// names on x 608 in the 16-pixel one.
struct PerkMenuRow {
  const char* name;
  int32_t listX;
  int32_t slotX;
  int32_t price;  // -1: never bought (the empty slot)
  bool dropRate;  // raises an item's drop rate: at most one of these is worn
  const char* description;  // nullptr: none
};

constexpr PerkMenuRow kPerkMenu[kPerkCount] = {
    {"なし", 720, 600, -1, false, nullptr},
    {"ドロップアップＨＰ", 650, 536, 100, true, "ＨＰ回復アイテムのドロップ率が上昇する"},
    {"ドロップアップＳＰ", 650, 536, 100, true, "ＳＰ回復アイテムのドロップ率が上昇する"},
    {"ドロップアップＡＴＫ", 640, 528, 100, true, "攻撃力アップアイテムのドロップ率が上昇する"},
    {"ドロップアップＳＰＤ", 640, 528, 100, true, "スピードアップアイテムのドロップ率が上昇する"},
    {"ＨＰアップ", 690, 568, 100, false, "ＨＰが少し上昇する"},
    {"ＳＰアップ", 690, 568, 100, false, "ＳＰが少し上昇する"},
    {"ＡＴＫアップ", 680, 560, 100, false, "ＡＴＫが少し上昇する"},
    {"ＳＰＤアップ", 680, 560, 100, false, "ＳＰＤが少し上昇する"},
    {"クォーターリカバー", 650, 536, 500, false, "ウェーブが終わった時、体力を四分の一回復する"},
    {"セルガード", 690, 568, 500, false, "セルの減少量を減らす"},
    {"セルアップ", 690, 568, 1000, false, "被ダメージ,獲得セルが1.5倍になる"},
    {"セルユーズ", 690, 568, 2000, false, "ＳＰ使用量の半分をマグセルで代替する"},
    {"プロテクトブレイク", 650, 536, 2000, false, "ブレイクしやすくなる"},
    {"不屈の闘志", 690, 568, 2000, false, "体力が０になるダメージを受けた時、体力を１残す"},
    {"ハーフリカバー", 670, 552, 2000, false, "ウェーブが終わった時、体力を半分回復する"},
    {"背水の陣", 700, 576, 2000, false, "体力が１０分の１の時、大幅に攻撃力がアップする"},
    {"Ｌｅｔ’ｓゴリ押し", 650, 536, 2000, false, "通常攻撃中ダメージを受けない"},
    {"ドロップアップＨＰ２", 640, 528, 1500, true, "ＨＰ回復アイテムのドロップ率が大幅に上昇する"},
    {"ドロップアップＳＰ２", 640, 528, 1500, true, "ＳＰ回復アイテムのドロップ率が大幅に上昇する"},
    {"ドロップアップＡＴＫ２", 630, 520, 1500, true, "攻撃力アップアイテムのドロップ率が大幅に上昇する"},
    {"ドロップアップＳＰＤ２", 630, 520, 1500, true, "スピードアップアイテムのドロップ率が大幅に上昇する"},
    {"ＨＰアップ２", 680, 560, 1500, false, "ＨＰが大幅に上昇する"},
    {"ＳＰアップ２", 680, 560, 1500, false, "ＳＰが大幅に上昇する"},
    {"ＡＴＫアップ２", 670, 552, 1500, false, "ＡＴＫが大幅に上昇する"},
    {"ＳＰＤアップ２", 670, 552, 1500, false, "ＳＰＤが大幅に上昇する"},
    {"セルガード２", 680, 560, 1500, false, "セルの減少量を大幅に減らす"},
    {"セルアップ２", 680, 560, 2500, false, "被ダメージ,獲得セルが2倍になる"},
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
