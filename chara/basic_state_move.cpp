/*
 * Moves a BasicState by one step. kSteps gives each of eight directions a shape that, multiplied
 * by speed, yields the candidate point, and the area manager's blocking test decides whether the
 * move is kept. For example, speed 10 in direction 2 gives (+2, +1).
 */
#include "chara/basic_state.h"
#include "world/area_mgr.h"

namespace {

struct StepShape {
  float dx;  // multiples of speed
  float dy;
};

constexpr StepShape kSteps[8] = {
    {-0.2f, -0.1f}, {-0.2f, 0.1f}, {0.2f, 0.1f}, {0.2f, -0.1f},  // the four diagonals
    {0.0f, -0.2f},  {0.2f, 0.0f},  {-0.2f, 0.0f}, {0.0f, 0.2f},  // up, right, left, down
};

bool Blocked(StepPoint p) { return AreaMgr::Instance().IsBlocked(p.x, p.y); }

}  // namespace

StepPoint EightWayCandidate(float x, float y, int dir, float speed) {
  // An out-of-range direction returns the starting point, so ProbeStep then tests the current
  // spot.
  if (dir < 0 || dir > 7) return {x, y};
  return {x + kSteps[dir].dx * speed, y + kSteps[dir].dy * speed};
}

BasicState::BasicState() : targetX(CameraTargetX), targetY(CameraTargetY) {}

void BasicState::MoveDiagonal(int dir, int speed, bool ignoreWalls) {
  if (dir < 0 || dir > 3) return;
  MoveEightWay(dir, speed, ignoreWalls);
}

void BasicState::MoveEightWay(int dir, int speed, bool ignoreWalls) {
  if (dir < 0 || dir > 7) return;
  const StepPoint next = EightWayCandidate(posX, posY, dir, static_cast<float>(speed));
  if (!ignoreWalls && Blocked(next)) return;
  posX = next.x;
  posY = next.y;
}

bool BasicState::ProbeStep(int dir, float speed) const {
  return Blocked(EightWayCandidate(posX, posY, dir, speed));
}

bool IsBlockedAt(int x, int y) {
  return AreaMgr::Instance().IsBlocked(static_cast<float>(x), static_cast<float>(y));
}
