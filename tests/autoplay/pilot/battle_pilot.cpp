#include "tests/autoplay/pilot/battle_pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/keys.h"
#include "app/save.h"
#include "battle/drop_mgr.h"
#include "battle/scene_battle.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "enemy/enemy1.h"
#include "enemy/enemy2.h"
#include "enemy/enemy5.h"
#include "enemy/enemy9.h"
#include "tests/autoplay/pilot/enemy_kind.h"
#include "tests/autoplay/pilot/attack_options.h"
#include "tests/autoplay/pilot/floor_moves.h"
#include "tests/autoplay/pilot/skill_use.h"
#include "tests/autoplay/pilot/threat_reading.h"

using floor_moves::kDirectionKey;

namespace {

constexpr int kSkillKeys[3] = {Key::I, Key::O, Key::P};

// A body parked off the floor or falling is nobody to fight.
bool Fightable(const Enemy& e) { return e.hp > 0 && e.state != EnemyState::Dying && e.posX < 9000.0f; }

// States in which coming close sets off something worse than it is worth: the brute
// slams whoever comes within 100 pixels while it waits, chases or braces.
struct KeepAway {
  int kind;
  int state;
  float dist;
};
constexpr KeepAway kKeepAway[] = {
    {2, Enemy2State::Pause, 125.0f},
    {2, Enemy2State::Chase, 125.0f},
    {2, Enemy2State::Brace, 125.0f},
};

float KeepAwayDist(const Enemy& e) {
  const int kind = EnemyKindOf(e);
  for (const KeepAway& k : kKeepAway) {
    if (k.kind == kind && k.state == e.state) return k.dist;
  }
  return 0.0f;
}

float DistSq(float ax, float ay, float bx, float by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

// A few collectors left to drain through a long wave take some thousands of magcells;
// above this many the player can afford to let them start.
constexpr int32_t kPlentyOfCells = 20000;

// How far from the player a collector of this kind starts draining by itself; 0 for the
// others, and for the brute, whose counters make going for it early too dear.
float CollectDistance(const Enemy& e) {
  const int kind = EnemyKindOf(e);
  return kind == 5 || kind == 1 || kind == 0 ? 500.0f : kind == 8 ? 700.0f : 0.0f;
}

// How much an enemy must be dealt with before the rest: 2 for a heal for everyone that
// a hit still stops, 1 for one that drains the magcells or is about to (any hit keeps a
// collector from starting for 600 frames, so a tap on one drifting away saves the cells).
int Urgency(const Enemy& e, const Player& p) {
  const int kind = EnemyKindOf(e);
  if (kind == 9 && e.state == Enemy9State::HealAll && e.stateTimer < 170) return 2;
  if (e.state == EnemyState::Collecting || (kind == 5 && e.state == Enemy5State::Kneel)) return 1;
  // With cells to spare, what stands at hand matters more than what may drain later.
  if (Progress.magcells >= kPlentyOfCells) return 0;
  const float start = CollectDistance(e) - 150.0f;
  const bool free = !e.wasHit || e.wasHitTimer > 450;
  if (start > 0.0f && free && DistSq(e.posX, e.posY, p.posX, p.posY) > start * start) return 1;
  return 0;
}

// The free direction that carries the player furthest from (x, y).
int AwayFrom(const Player& p, float x, float y, int probeSpeed) {
  int best = -1;
  float bestGain = -std::numeric_limits<float>::max();
  for (int d = 0; d < 4; ++d) {
    if (p.ProbeStep(d, static_cast<float>(probeSpeed))) continue;
    const float gain = floor_moves::Along(d, p.posX - x, p.posY - y);
    if (gain > bestGain) {
      bestGain = gain;
      best = d;
    }
  }
  return best < 0 ? floor_moves::DirectionToward(p.posX - x, p.posY - y) : best;
}

}  // namespace

BattlePilot::BattlePilot(uint32_t seed) : rng(seed) {}

void BattlePilot::Plan(const Scene_Battle& battle, KeyPlan& keys) {
  if (battle.State() != BattleState::GameOver) restartChosen = false;
  switch (battle.State()) {
    case BattleState::Help:
      if (battle.HelpTimer() >= 60) keys.Tap(Key::Enter);
      break;
    case BattleState::Paused:
      keys.Tap(Key::Escape);
      break;
    case BattleState::GameOver:
      PlanGameOver(battle, keys);
      break;
    case BattleState::Running:
      PlanFight(battle, keys);
      break;
    default:
      break;
  }
}

void BattlePilot::PlanGameOver(const Scene_Battle& battle, KeyPlan& keys) {
  // The menu listens once the screen is black and the words have faded in.
  if (restartChosen || battle.FadeAlpha() < 255 || battle.GameOverTimer() < 80) return;
  if (battle.Cursor() == 1) {
    keys.Tap(Key::Left);
  } else if (battle.Cursor() == 0 && keys.Tap(Key::Enter)) {
    restartChosen = true;
    ++restarts;
  }
}

void BattlePilot::WalkToward(const Player& p, float x, float y, KeyPlan& keys) {
  const bool moved = DistSq(p.posX, p.posY, lastX, lastY) > 0.25f;
  stuckFrames = (p.state == PlayerState::Walk && !moved) ? stuckFrames + 1 : 0;
  if (stuckFrames > 4 && detourFrames == 0) {
    // A wall holds the player: try the other diagonal for a while, either way round.
    const int d = floor_moves::DirectionToward(x - p.posX, y - p.posY);
    detourDir = (d + ((rng() & 1) != 0 ? 1 : 3)) % 4;
    detourFrames = 25;
    stuckFrames = 0;
  }
  if (detourFrames > 0) {
    --detourFrames;
    keys.Hold(kDirectionKey[detourDir]);
    return;
  }
  const int d = route.DirectionToward(battleNo, p.posX, p.posY, x, y);
  // Never into something about to land or still burning: wait at its edge instead.
  const float aheadX = p.posX + floor_moves::kStep[d].x * 12.0f;
  const float aheadY = p.posY + floor_moves::kStep[d].y * 12.0f;
  for (const Threat& t : floorThreats) {
    const bool soon = t.lingers || t.framesLeft <= 30;
    if (soon && t.Covers(aheadX, aheadY) && !t.Covers(p.posX, p.posY)) return;
  }
  keys.Hold(kDirectionKey[d]);
}

bool BattlePilot::TryDodge(const Player& p, KeyPlan& keys) {
  std::vector<Threat> threats;
  for (const Threat& t : floorThreats) {
    if (t.Covers(p.posX, p.posY, 1.1f)) threats.push_back(t);
  }
  if (threats.empty()) {
    hasEscape = false;
    return false;
  }
  const Threat& first = threats.front();
  // A swing or a skill holds the player for up to 19 frames: nothing that lands sooner
  // is walked into; a field that stays is left early, before it starts.
  bool pressing = first.framesLeft <= 2;
  for (const Threat& t : threats) pressing = pressing || t.framesLeft <= (t.lingers ? 90 : 20);
  if (!pressing) return false;
  intent = "dodge";
  // Keep heading for the same refuge while it stays clear, or the player dithers
  // between two equally near ones.
  bool safe = hasEscape;
  for (const Threat& t : threats) safe = safe && !t.Covers(escapeX, escapeY);
  if (!safe) safe = hasEscape = FindSafeSpot(threats, p, &escapeX, &escapeY);
  const float sx = escapeX;
  const float sy = escapeY;
  if (first.framesLeft <= 2) {
    // Through the dodge's guarded frames toward somewhere it does not land.
    const int d = safe ? floor_moves::DirectionToward(sx - p.posX, sy - p.posY) : AwayFrom(p, first.x, first.y, 60);
    keys.Hold(kDirectionKey[d]);
    keys.Tap(Key::E);
    return true;
  }
  if (safe) {
    WalkToward(p, sx, sy, keys);
  } else {
    keys.Hold(kDirectionKey[AwayFrom(p, first.x, first.y, 20)]);
  }
  return true;
}

void BattlePilot::PlanFight(const Scene_Battle& battle, KeyPlan& keys) {
  const Player* pp = battle.ThePlayer();
  if (pp == nullptr || pp->hp <= 0) return;
  const Player& p = *pp;
  battleNo = battle.BattleNo();
  const bool free = p.state == PlayerState::Idle || p.state == PlayerState::Walk;
  if (free) {
    floorThreats = ReadThreats(battle, p);
    // Before a crowd of casters, or two in a barrage, shots that cost a few points are
    // taken unless they could finish the player: they fire at her feet every few frames,
    // and stepping aside from each shot leaves no time to strike back at any of them.
    int casters = 0;
    int barrages = 0;
    for (const auto& e : battle.Enemies()) {
      if (!Fightable(*e) || EnemyKindOf(*e) != 1) continue;
      ++casters;
      barrages += e->state == Enemy1State::Barrage ? 1 : 0;
    }
    if (casters >= 4 || barrages >= 2) {
      std::erase_if(floorThreats, [&p](const Threat& t) { return t.damage <= 20 && p.hp > 2 * t.damage; });
    }
    const auto cast = ChoosePaidSkill(p, battle.Enemies(), floorThreats);
    if (TryDodge(p, keys)) {
      // Out of the way first.
    } else if (cast) {
      intent = "paid skill";
      keys.Hold(kDirectionKey[cast->direction]);
      keys.Tap(kSkillKeys[cast->slot]);
    } else if (const auto stand = FiringStand(p, battle.Enemies())) {
      intent = "firing stand";
      WalkToward(p, stand->x, stand->y, keys);
    } else {
      TryAttackOrApproach(battle, p, keys);
    }
  }
  lastX = p.posX;
  lastY = p.posY;
}

const Enemy* BattlePilot::ChooseTarget(const Scene_Battle& battle, const Player& p) {
  // Whoever the pilot went for stays the target while it lives and nothing more urgent
  // shows up: turning to whichever is nearest each frame walks it back and forth between
  // two collectors that each stop when it comes near and start again when it leaves.
  const Enemy* kept = nullptr;
  if (battle.WaveIndex() == chosenWave) {
    for (const auto& e : battle.Enemies()) {
      if (e.get() == chosen && Fightable(*e)) kept = e.get();
    }
  }
  const Enemy* best = nullptr;
  int bestUrgency = -1;
  float bestSq = std::numeric_limits<float>::max();
  for (const auto& e : battle.Enemies()) {
    if (!Fightable(*e)) continue;
    const int urgency = Urgency(*e, p);
    const float sq = DistSq(e->posX, e->posY, p.posX, p.posY);
    if (urgency > bestUrgency || (urgency == bestUrgency && sq < bestSq)) {
      best = e.get();
      bestUrgency = urgency;
      bestSq = sq;
    }
  }
  // A collector once gone for is finished off: it heals while it drains, so leaving it
  // half beaten for the next one throws the blows away.
  // Another as urgent but far nearer is taken on the way, though: in a crowd, the one
  // at hand is the one that hurts.
  const int keptUrgency = kept == nullptr ? -1 : std::max(Urgency(*kept, p), CollectDistance(*kept) > 0.0f ? 1 : 0);
  if (keptUrgency > 0 && keptUrgency >= bestUrgency && DistSq(kept->posX, kept->posY, p.posX, p.posY) < 4.0f * bestSq) {
    best = kept;
  }
  chosen = best;
  chosenWave = battle.WaveIndex();
  return best;
}

void BattlePilot::TryAttackOrApproach(const Scene_Battle& battle, const Player& p, KeyPlan& keys) {
  const Enemy* target = ChooseTarget(battle, p);
  // Items first when nothing is close: a heal or a boost is worth a short walk.
  const ItemDrop* item = nullptr;
  float itemSq = std::numeric_limits<float>::max();
  for (const ItemDrop& i : DropMgr::Instance().items) {
    if (i.picked) continue;
    if (i.kind == ItemKind::HpRecovery && p.hp > p.maxHp * 3 / 4) continue;
    if (i.kind == ItemKind::SpRecovery && p.sp > p.maxSp * 3 / 4) continue;
    const float d = DistSq(static_cast<float>(i.x), static_cast<float>(i.y), p.posX, p.posY);
    if (d < itemSq) {
      itemSq = d;
      item = &i;
    }
  }
  const float targetSq = target == nullptr ? std::numeric_limits<float>::max()
                                           : DistSq(target->posX, target->posY, p.posX, p.posY);
  if (item != nullptr && (itemSq < targetSq || targetSq > 250.0f * 250.0f)) {
    intent = "item";
    WalkToward(p, static_cast<float>(item->x), static_cast<float>(item->y), keys);
    return;
  }
  if (target == nullptr) {
    intent = "nothing";
    return;
  }

  const float keep = KeepAwayDist(*target);
  if (keep > 0.0f && targetSq < keep * keep) {
    intent = "keep away";
    WalkToward(p, p.posX + (p.posX - target->posX), p.posY + (p.posY - target->posY), keys);
    return;
  }
  // Take what lands from here unless walking round would meet a clearly softer side.
  int bestPossible = 0;
  for (int mark : target->sideMark) bestPossible = std::max(bestPossible, SideWorth(mark));
  const auto options = OptionsFromHere(p, *target);
  if (!options.empty() && options.front().worth > 0 && options.front().worth >= std::min(bestPossible, 3)) {
    const AttackOption& o = options.front();
    intent = o.slot < 0 ? "swing" : "skill";
    keys.Hold(kDirectionKey[o.direction]);
    keys.Tap(o.slot < 0 ? Key::Enter : kSkillKeys[o.slot]);
    return;
  }
  // Nothing lands well from here: go where the swing meets the side worth most.
  int bestDir = -1;
  int bestWorth = 0;
  float bestSq = std::numeric_limits<float>::max();
  for (int d = 0; d < 4; ++d) {
    const int worth = SideWorth(target->sideMark[floor_moves::Opposite(d)]);
    const StandPoint s = SwingStand(*target, d);
    const float sq = DistSq(s.x, s.y, p.posX, p.posY);
    if (worth > bestWorth || (worth == bestWorth && worth > 0 && sq < bestSq)) {
      bestDir = d;
      bestWorth = worth;
      bestSq = sq;
    }
  }
  if (bestDir < 0) {
    // Every side counters: keep a little way off until that passes.
    intent = "all sides counter";
    if (targetSq < 150.0f * 150.0f) WalkToward(p, p.posX + (p.posX - target->posX), p.posY + (p.posY - target->posY), keys);
    return;
  }
  if (keep > 0.0f) {
    // Hover just outside its reach, where the shadows still land.
    intent = "hover";
    const float dist = std::sqrt(targetSq);
    if (dist > keep + 40.0f) {
      WalkToward(p, target->posX + (p.posX - target->posX) * (keep + 20.0f) / dist,
                 target->posY + (p.posY - target->posY) * (keep + 20.0f) / dist, keys);
    }
    return;
  }
  const StandPoint s = SwingStand(*target, bestDir);
  intent = "approach";
  if (bestSq > 5.0f * 5.0f) WalkToward(p, s.x, s.y, keys);
}
