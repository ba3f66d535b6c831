// Small steps several of the kinds 4 to 11 share on top of the enemy base.
#pragma once

#include "enemy/enemy.h"

// The first of the player's body points (truncated to whole pixels) within `reach` of the
// enemy and on its facing diagonal within `halfBand`; false when none is.
bool PlayerBodyInStrike(const Enemy& e, float reach, float halfBand);

// The point 60 across and 30 along y from an enemy on each diagonal, by direction: where
// collection marks, the boss's rollers and a collector's mark ahead of it appear.
struct WorldOffset {
  float dx;
  float dy;
};
inline constexpr WorldOffset kDiagonalReach[4] = {{-60.0f, -30.0f}, {-60.0f, 30.0f}, {60.0f, 30.0f}, {60.0f, -30.0f}};

// Four collection marks around the enemy, one on each diagonal.
void SpawnMarksAround(const Enemy& e);

// Where the player stands (the followed point), or the enemy itself without one.
struct WorldPoint {
  float x;
  float y;
};
WorldPoint PlayerPosition(const Enemy& e);

// Plays a repeating sound unless it is still playing, at full volume, with its fade (if it
// has one) back at the start.
void PlayIfIdle(int sound, int* fade = nullptr);
// One frame of the eleven-frame fade of a sound whose state is over; `fade` counts 10 to 0.
void FadeOut(int sound, int& fade);
