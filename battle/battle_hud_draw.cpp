// Drawing the status display.
#include <iterator>

#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "battle/battle_hud.h"
#include "chara/attack_skills.h"

namespace {

// The full-width gauge in pixels; GaugeWidth scales value/max onto it with integer division, so 50
// of 100 gives 159.
constexpr int kGaugeWidth = 319;
constexpr int kGaugeHeight = 25;
constexpr int kSlotY = 690;
constexpr int kFlashY = 660;
constexpr int kSlotTextY = 680;

// Where each skill's name starts, from its slot's centre, so it sits roughly centred.
constexpr int kNameOffsets[kSkillCount] = {-20, -50, -50, -50, -40, -30, -70, -30, -20, -50, -40,
                                           -70, -70, -40, -70, -30, -50, -40, -40, -30, -60};

// The counter's x by the number of digits, 8 pixels further left per digit.
struct CounterPlace {
  int below;
  int x;
};
// Searched in order, the first entry whose bound is above the count gives the x: 7 magcells uses
// 123, and 250 uses 107.
constexpr CounterPlace kCounterPlaces[] = {{10, 123},     {100, 115},     {1000, 107},    {10000, 99},
                                           {100000, 91}, {1000000, 83}, {10000000, 75}};
// The last bound is one past the magcell cap, so MagcellCounterX finds an entry for every count up
// to kMaxMagcells.
static_assert(std::size(kCounterPlaces) > 0 && std::end(kCounterPlaces)[-1].below == kMaxMagcells + 1,
              "the counter shows every count the player can hold");

unsigned White() { return Gfx_Color(255, 255, 255); }

}  // namespace

// A max of zero or below gives an empty gauge instead of dividing by it.
int GaugeWidth(int value, int max) { return max > 0 ? value * kGaugeWidth / max : 0; }

int MagcellCounterX(int count) {
  for (const CounterPlace& p : kCounterPlaces) {
    if (count < p.below) return p.x;
  }
  return -1;
}

// The order sets the layering: background, then gauges, then the frame over them, then the
// numbers, slots, highlights and counter on top.
void BattleHud::Draw() const {
  Gfx_Draw(0, 650, backgroundImage, 1);
  DrawGauges();
  Gfx_Draw(0, 650, frameImage, 1);
  Font_DrawFormat(10, 657, White(), numberFont, "%d", hp);
  Font_DrawFormat(10, 685, White(), numberFont, "%d", sp);
  DrawSkillSlots();
  DrawFlashes();
  DrawMagcells();
}

void BattleHud::DrawGauges() const {
  Gfx_DrawPart(4, 653, 0, 0, GaugeWidth(hp, maxHp), kGaugeHeight, hpGaugeImage, 1);
  Gfx_DrawPart(4, 680, 0, 0, GaugeWidth(sp, maxSp), kGaugeHeight, spGaugeImage, 1);
}

void BattleHud::DrawSkillSlots() const {
  for (int i = 0; i < 3; ++i) {
    const SkillSlotPlace& place = kSkillSlots[i];
    const int id = Progress.equippedSkills[i];
    // Judged by the full cost, even where a perk halves what the player pays.
    const bool usable = id != SkillId::None && sp >= SkillSpCost(id);
    Gfx_DrawRotated(place.centreX, kSlotY, 1.0, 0.0, usable ? skillBarImage : skillBarMonoImage, 1);
    const unsigned colour = usable ? Gfx_Color(0, 0, 0) : Gfx_Color(100, 100, 100);
    Font_Draw(place.keyX, kSlotTextY, place.key, colour, skillFont, 0);
    // Only a skill with a name gets a label. Its start is the slot centre plus that skill's
    // offset, moved by CentredX so it keeps the Japanese label's centre.
    if (const char* name = SkillName(id)) {
      const int x = CentredX(place.centreX + kNameOffsets[id], SkillNameKey(id), skillFont);
      Font_Draw(x, kSlotTextY, name, colour, skillFont, 0);
    }
  }
}

void BattleHud::DrawFlashes() const {
  for (const SkillFlash& f : skillFlashes) {
    if (f.slot < 0 || f.slot > 2) continue;
    // Alpha falls in a straight line with age: age 1 gives 247, age 15 gives 128 and age 30 gives
    // 0.
    Gfx_SetBlend(1, 255 - f.age * 255 / 30);
    Gfx_DrawRotated(kSkillSlots[f.slot].centreX, kFlashY, 1.0, 0.0, skillBarUpperImage, 1);
    Gfx_SetBlend(0, 0);
  }
}

void BattleHud::DrawMagcells() const {
  Gfx_Draw(0, 5, cellBoxImage, 1);
  Font_DrawFormat(13, 18, White(), cellFont, "%s", Text("hud.magcells"));
  const int x = MagcellCounterX(Progress.magcells);
  // When the count is beyond the table, x is -1 and no number is drawn.
  if (x >= 0) Font_DrawFormat(x, 18, White(), cellFont, "%11d", Progress.magcells);
}
