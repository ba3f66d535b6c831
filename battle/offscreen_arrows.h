// Small arrows at the screen's edge pointing to enemies out of view, for players who lose
// track of them off the screen. Only drawn when the player turned them on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

class Enemy;

struct EdgeArrow {
  int x;         // the arrow's centre on the screen
  int y;
  double angle;  // radians, 0 pointing right, growing clockwise as the screen's y grows down
};

// The arrow toward an enemy standing at screen position (screenX, screenY): on the edge,
// on the line from the screen's centre to the enemy; nothing while the enemy is in view.
std::optional<EdgeArrow> ArrowToward(int screenX, int screenY);

// One arrow for each living enemy out of view.
void DrawOffscreenArrows(const std::vector<std::unique_ptr<Enemy>>& enemies, int arrowImage);
