// Magcell collection: an enemy left alone far from the player drains the player's
// magcells and heals itself until the player notices it or hits it.
#include "battle/drop_mgr.h"
#include "enemy/enemy.h"

namespace {

// Where the mark appears: 60 across and 30 along the facing diagonal.
struct MarkOffset {
  float dx;
  float dy;
};
constexpr MarkOffset kMarkOffsets[4] = {{-60.0f, -30.0f}, {-60.0f, 30.0f}, {60.0f, 30.0f}, {60.0f, -30.0f}};

}  // namespace

void Enemy::StartCollectingIfAlone(const CollectionRule& rule, bool roaming) {
  if (roaming && toPlayerDistSq >= rule.triggerDistSq && !wasHit && lifeFrames >= rule.minAge &&
      state != EnemyState::Dying && state != EnemyState::Collecting) {
    SetState(EnemyState::Collecting);
  }
}

CollectionEvents Enemy::CollectTick(const CollectionRule& rule) {
  CollectionEvents events = {false, false};
  if (stateTimer % rule.period == 0) {
    if (direction >= 0 && direction <= 3) {
      const MarkOffset& m = kMarkOffsets[direction];
      DropMgr::Instance().SpawnCollectMark(posX + m.dx, posY + m.dy);
    }
    if (stateTimer != 0) {
      DropMgr::Instance().DrainMagcells(cellDrain);
      Heal(rule.heal);
      if (toPlayerDistSq < rule.noticeDistSq) events.noticed = true;
    }
  }
  events.disturbed = wasHit;
  return events;
}
