#include "tests/autoplay/pilot/skill_use.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chara/attack_skills.h"
#include "chara/basic_state.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "enemy/enemy5.h"
#include "enemy/enemy9.h"
#include "tests/autoplay/pilot/attack_options.h"
#include "tests/autoplay/pilot/enemy_kind.h"
#include "tests/autoplay/pilot/floor_moves.h"

namespace {

// How a shot travels: it is aimed along the facing diagonal and meets what lies within
// `halfHeight` (measured along y) of that line, from `nearest` to `range` across. The
// arrow sweeps a wide circle through everyone on its way; the bullet is narrow and
// stops at the first body it touches. Both margins sit well inside the real reach,
// because the target walks on while the shot winds up.
struct ShotShape {
  int skill;
  float halfHeight;
  float nearest;
  float range;
  bool passesThrough;
};
constexpr std::array<ShotShape, 2> kShots = {{
    {SkillId::Arrow, 30.0f, 20.0f, 900.0f, true},
    {SkillId::Bullet, 14.0f, 50.0f, 600.0f, false},
}};

// Shots at enemies that are only fighting are fired only when this many more shots stay
// in reserve for the ones that drain or heal, and only when the arrow meets a crowd.
constexpr int kShotsKeptBack = 2;
constexpr int kCrowdOnLine = 2;

// The player walks on to swing at a collector or healer nearer than this. Farther off,
// it walks to a stand on one of its diagonals instead, looked for this far out in steps,
// to which the walk is open in every sample.
constexpr float kWalkRatherThanShoot = 250.0f;
constexpr float kStandNearest = 150.0f;
constexpr float kStandFarthest = 650.0f;
constexpr float kStandStep = 50.0f;
constexpr int kWalkSamples = 8;

// The barrier: raised when HP is this low (in quarters of the maximum) and nothing lands
// on the player or stands within reach during the 51 frames a hit would break it in.
constexpr int kBarrierBelowQuarters = 2;
constexpr int kBarrierCastFrames = 55;
constexpr float kBarrierClearance = 170.0f;

// The damage floor pays against a crowd standing on the player's spot.
constexpr int kFloorCrowd = 3;
constexpr float kFloorReachX = 110.0f;
constexpr float kFloorReachY = 55.0f;

bool Present(const Enemy& e) { return e.hp > 0 && e.state != EnemyState::Dying && e.posX < 9000.0f; }

int CostOf(const Player& p, int id) { return SkillSpCost(id) / (p.cellUsePerk ? 2 : 1); }

// Where `e` lies from the player along the shot line of facing d: how far ahead (across)
// and how far off the line (along y); false when behind or out of range.
bool OnLine(const Player& p, const Enemy& e, int d, const ShotShape& s, float* ahead) {
  const auto& step = floor_moves::kStep[d];
  const float dx = e.posX - p.posX;
  const float dy = e.posY - p.posY;
  *ahead = dx * step.x / 2.0f;
  if (*ahead < s.nearest || *ahead > s.range) return false;
  return std::fabs(dy - dx * step.y / step.x) <= s.halfHeight;
}

struct ShotPlan {
  bool hitsUrgent = false;
  int meets = 0;
};

// What a shot of shape s fired along d would meet. A counter side facing the shot spoils
// it (it hurts the player instead); a bullet meets only the first body on the line.
ShotPlan PlanShot(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies, int d, const ShotShape& s) {
  ShotPlan plan;
  float firstAhead = s.range + 1.0f;
  bool firstUrgent = false;
  bool firstCounters = false;
  for (const auto& e : enemies) {
    float ahead = 0.0f;
    if (!Present(*e) || !OnLine(p, *e, d, s, &ahead)) continue;
    const bool counters = SideWorth(e->sideMark[floor_moves::Opposite(d)]) < 0;
    if (s.passesThrough) {
      if (counters) return {};
      plan.hitsUrgent = plan.hitsUrgent || StoppedByAnyHit(*e);
      ++plan.meets;
    } else if (ahead < firstAhead) {
      firstAhead = ahead;
      firstUrgent = StoppedByAnyHit(*e);
      firstCounters = counters;
    }
  }
  if (!s.passesThrough && firstAhead <= s.range && !firstCounters) {
    plan.hitsUrgent = firstUrgent;
    plan.meets = 1;
  }
  return plan;
}

std::optional<SkillCast> ChooseShot(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies) {
  for (const ShotShape& s : kShots) {
    for (int slot = 0; slot < 3; ++slot) {
      if (p.skillSlots[slot] != s.skill) continue;
      const int cost = CostOf(p, s.skill);
      if (p.sp < cost) continue;
      const bool spare = p.sp - cost >= kShotsKeptBack * cost;
      for (int d = 0; d < 4; ++d) {
        const ShotPlan plan = PlanShot(p, enemies, d, s);
        const bool crowd = s.passesThrough && plan.meets >= kCrowdOnLine;
        if (plan.hitsUrgent || (spare && crowd)) return SkillCast{slot, d};
      }
    }
  }
  return std::nullopt;
}

// The shot the player could fire now, or nullptr.
const ShotShape* ReadyShot(const Player& p) {
  for (const ShotShape& s : kShots) {
    for (int id : p.skillSlots) {
      if (id == s.skill && p.sp >= CostOf(p, id)) return &s;
    }
  }
  return nullptr;
}

bool OpenWalk(const Player& p, float x, float y) {
  for (int i = 1; i <= kWalkSamples; ++i) {
    const float f = static_cast<float>(i) / kWalkSamples;
    if (IsBlockedAt(static_cast<int>(p.posX + (x - p.posX) * f), static_cast<int>(p.posY + (y - p.posY) * f))) {
      return false;
    }
  }
  return true;
}

int SlotOf(const Player& p, int id) {
  for (int slot = 0; slot < 3; ++slot) {
    if (p.skillSlots[slot] == id && p.sp >= CostOf(p, id)) return slot;
  }
  return -1;
}

std::optional<SkillCast> ChooseBarrier(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies,
                                       const std::vector<Threat>& threats) {
  const int slot = SlotOf(p, SkillId::Barrier);
  if (slot < 0 || p.barrierActive || p.hp * 4 > p.maxHp * kBarrierBelowQuarters) return std::nullopt;
  for (const Threat& t : threats) {
    if (t.framesLeft <= kBarrierCastFrames && t.Covers(p.posX, p.posY, 1.2f)) return std::nullopt;
  }
  for (const auto& e : enemies) {
    if (Present(*e) && std::hypot(e->posX - p.posX, e->posY - p.posY) < kBarrierClearance) return std::nullopt;
  }
  return SkillCast{slot, p.direction};
}

std::optional<SkillCast> ChooseFloor(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies) {
  const int slot = SlotOf(p, SkillId::DamageFloor);
  if (slot < 0) return std::nullopt;
  int crowd = 0;
  for (const auto& e : enemies) {
    if (!Present(*e)) continue;
    const float nx = (e->posX - p.posX) / kFloorReachX;
    const float ny = (e->posY - p.posY) / kFloorReachY;
    if (nx * nx + ny * ny <= 1.0f) ++crowd;
  }
  if (crowd < kFloorCrowd) return std::nullopt;
  return SkillCast{slot, p.direction};
}

}  // namespace

bool StoppedByAnyHit(const Enemy& e) {
  const int kind = EnemyKindOf(e);
  return e.state == EnemyState::Collecting || (kind == 5 && e.state == Enemy5State::Kneel) ||
         (kind == 9 && e.state == Enemy9State::HealAll);
}

std::optional<FloorPoint> FiringStand(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies) {
  const ShotShape* shot = ReadyShot(p);
  if (shot == nullptr) return std::nullopt;
  std::optional<FloorPoint> best;
  float bestSq = 0.0f;
  for (const auto& e : enemies) {
    if (!Present(*e) || !StoppedByAnyHit(*e)) continue;
    if (std::hypot(e->posX - p.posX, e->posY - p.posY) < kWalkRatherThanShoot) continue;
    for (int d = 0; d < 4; ++d) {
      // Standing out along d from the enemy, the shot flies back along the opposite
      // facing and meets the side that faces d.
      if (SideWorth(e->sideMark[d]) < 0) continue;
      const auto& step = floor_moves::kStep[d];
      for (float across = kStandNearest; across <= std::min(kStandFarthest, shot->range); across += kStandStep) {
        const float x = e->posX + step.x / 2.0f * across;
        const float y = e->posY + step.y / 2.0f * across;
        const float sq = (x - p.posX) * (x - p.posX) + (y - p.posY) * (y - p.posY);
        if ((best && sq >= bestSq) || !OpenWalk(p, x, y)) continue;
        best = FloorPoint{x, y};
        bestSq = sq;
      }
    }
  }
  return best;
}

std::optional<SkillCast> ChoosePaidSkill(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies,
                                         const std::vector<Threat>& threats) {
  if (auto cast = ChooseBarrier(p, enemies, threats)) return cast;
  if (auto cast = ChooseShot(p, enemies)) return cast;
  return ChooseFloor(p, enemies);
}
