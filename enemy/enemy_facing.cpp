// The facing moves the kinds' AI is built from.
#include "enemy/enemy.h"

#include "app/platform.h"
#include "chara/player.h"

namespace {

// Quadrant of the player: dx <= 0 and dy <= 0, dx <= 0 and dy > 0, dx > 0 and dy > 0,
// dx > 0 and dy <= 0; FacePlayer turns toward it, FaceAwayFromPlayer away.
int PlayerQuadrant(float dx, float dy) {
  if (dx <= 0.0f) return dy <= 0.0f ? 0 : 1;
  return dy > 0.0f ? 2 : 3;
}

// Each quadrant's opposite: 0 and 2, 1 and 3 face away from each other.
constexpr int kOpposite[4] = {2, 3, 0, 1};

}  // namespace

void Enemy::FacePlayer() {
  if (targetX == nullptr || targetY == nullptr) return;
  direction = PlayerQuadrant(*targetX - posX, *targetY - posY);
}

void Enemy::FaceAwayFromPlayer() {
  if (targetX == nullptr || targetY == nullptr) return;
  direction = kOpposite[PlayerQuadrant(*targetX - posX, *targetY - posY)];
}

bool Enemy::FaceIfOnDiagonal() {
  const float s = toPlayerSlope;
  // On a diagonal means a slope within 0.05 of 0.5 or -0.5.
  const bool onDiagonal = (s >= 0.45f && static_cast<double>(s) <= 0.55) ||
                          (static_cast<double>(s) >= -0.55 && s <= -0.45f);
  if (onDiagonal) FacePlayer();
  return onDiagonal;
}

void Enemy::CrossToPlayerDiagonal() {
  if (targetX == nullptr || targetY == nullptr) return;
  const float px = *targetX;
  const float py = *targetY;
  if (direction == 0 || direction == 2) {
    // Compares where the slope-0.5 lines through player and enemy cross x = 0; enemy at (0,0),
    // player at (100,0) gives -50 < 0, so it turns to 3.
    direction = (py - 0.5f * px) - (posY - 0.5f * posX) < 0.0f ? 3 : 1;
  } else if (direction == 1 || direction == 3) {
    direction = (py + 0.5f * px) - (posY + 0.5f * posX) < 0.0f ? 0 : 2;
  }
}

void Enemy::ReverseIfBlocked(int speed) {
  if (direction < 0 || direction > 3) return;
  // Turns to the opposite quadrant when the next step is blocked.
  if (ProbeStep(direction, static_cast<float>(speed))) direction = kOpposite[direction];
}

void Enemy::TurnAsideIfBlocked(int speed) {
  // The draw is taken before any check, so every call uses one random number even when nothing
  // turns.
  const int r = Sys_Random(199);
  if (direction < 0 || direction > 3) return;
  if (!ProbeStep(direction, static_cast<float>(speed))) return;
  if (direction == 0 || direction == 2) {
    direction = r < 100 ? 3 : 1;
  } else {
    direction = r < 100 ? 0 : 2;
  }
}

bool DiagonalRuleHolds(int dir, float dx, float dy, float halfBand) {
  // Straight above or below lies on no diagonal.
  if (dx == 0.0f) return false;
  // a and b are the slopes to the band's two edges; dir 0 with dx -100, dy -50 and halfBand 10
  // gives a 0.6 and b 0.4, so it holds.
  const float a = (dy - halfBand) / dx;
  const float b = (dy + halfBand) / dx;
  switch (dir) {
    case 0: return a >= 0.5f && b <= 0.5f;
    case 1: return a >= -0.5f && b <= -0.5f;
    case 2: return b >= 0.5f && a <= 0.5f;
    case 3: return b >= -0.5f && a <= -0.5f;
    default: return false;
  }
}

void Enemy::AimAtPlayerDiagonal() {
  // The first matching direction in 0..3 wins; with none the facing is left unchanged.
  for (int dir = 0; dir < 4; ++dir) {
    if (DiagonalRuleHolds(dir, toPlayerX, toPlayerY)) {
      direction = dir;
      return;
    }
  }
}

bool Enemy::OnFacingDiagonal(float x, float y, float reachSq) const {
  const float dx = x - posX;
  const float dy = y - posY;
  return dx * dx + dy * dy <= reachSq && DiagonalRuleHolds(direction, dx, dy);
}

void Enemy::HitPlayer(int damage, int effectKind) {
  // Without a player the hit is dropped.
  if (player != nullptr) player->TakeHit(damage, direction, HitKind::Normal, effectKind, this);
}

bool Enemy::PlayerDodging() const { return player != nullptr && player->state == PlayerState::Dodge; }
