#include "tests/autoplay/pilot/attack_options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chara/attack_skills.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/autoplay/pilot/floor_moves.h"

namespace {

// Worth of a hit by side mark (None, Guard, Counter, Break, Exposed): a guard still
// wears down and breaks in the end, so it beats doing nothing; a counter never pays.
constexpr std::array<int, 5> kSideWorth = {3, 1, -100, 4, 6};

// A facing d lands on the enemy side that points back at the attacker.
int WorthFacing(const Enemy& e, int d) { return SideWorth(e.sideMark[floor_moves::Opposite(d)]); }

// The shadows strike back toward the player from a point ahead of it: where each stands
// for facing d, and how far round from d its strike turns.
struct ShadowShape {
  int skill;
  int turn;
  std::array<std::array<int, 2>, 4> offset;
};
constexpr std::array<ShadowShape, 3> kShadows = {{
    {SkillId::ShadowB, 2, {{{-100, -50}, {-100, 50}, {100, 50}, {100, -50}}}},
    {SkillId::ShadowR, 1, {{{-50, -55}, {-110, 25}, {50, 55}, {110, -25}}}},
    {SkillId::ShadowL, 3, {{{-110, -25}, {-50, 55}, {110, 25}, {50, -55}}}},
}};

bool ShadowLands(const Player& p, const Enemy& e, const ShadowShape& s, int d, int* strikeDir) {
  const float sx = p.posX + static_cast<float>(s.offset[d][0]);
  const float sy = p.posY + static_cast<float>(s.offset[d][1]);
  const float dx = std::trunc(e.posX) - sx;
  const float dy = std::trunc(e.posY) - sy;
  *strikeDir = (d + s.turn) % 4;
  // A margin inside the reach: the enemy keeps moving for the frames the shadow waits.
  return dx * dx + dy * dy <= 40.0f * 40.0f && DiagonalRuleHolds(*strikeDir, dx, dy);
}

}  // namespace

int SideWorth(int sideMark) {
  return sideMark >= 0 && sideMark < static_cast<int>(kSideWorth.size()) ? kSideWorth[sideMark] : 0;
}

bool SwingReaches(const Enemy& e, float x, float y, int d) {
  if (e.HitEllipse(x, y, 10, 20)) return true;
  const int dx = static_cast<int>(x) - static_cast<int>(e.posX);
  const int dy = static_cast<int>(y) - static_cast<int>(e.posY);
  const int reachSq = (d == 1 || d == 2) ? 4900 : 3600;
  // A little short of the real reach: the swing lands from its sixth frame on.
  return e.HitBand(x, y, d, 24) && dx * dx + dy * dy <= reachSq * 3 / 4;
}

StandPoint SwingStand(const Enemy& e, int d) {
  const auto& s = floor_moves::kStep[d];
  return {e.posX - 14.0f * s.x, e.posY - 14.0f * s.y};
}

std::vector<AttackOption> OptionsFromHere(const Player& p, const Enemy& e) {
  std::vector<AttackOption> options;
  const int swingDamage = static_cast<int>(static_cast<float>(p.attackPower) * p.attackMul);
  for (int d = 0; d < 4; ++d) {
    if (SwingReaches(e, p.posX, p.posY, d)) options.push_back({-1, d, WorthFacing(e, d), swingDamage});
  }
  for (int slot = 0; slot < 3; ++slot) {
    const int id = p.skillSlots[slot];
    // Skills that cost SP are weighed by the skill use, which keeps the SP for the
    // enemies only a shot from afar can stop in time.
    if (id <= SkillId::None || SkillSpCost(id) != 0) continue;
    for (int d = 0; d < 4; ++d) {
      for (const ShadowShape& s : kShadows) {
        int strikeDir = 0;
        if (s.skill == id && ShadowLands(p, e, s, d, &strikeDir)) {
          options.push_back({slot, d, WorthFacing(e, strikeDir), swingDamage});
        }
      }
    }
  }
  std::stable_sort(options.begin(), options.end(), [](const AttackOption& a, const AttackOption& b) {
    if (a.worth != b.worth) return a.worth > b.worth;
    return a.damage > b.damage;
  });
  return options;
}
