// What on the floor is about to hurt the player, read the way a person reads the screen:
// an enemy in the wind-up of a strike it can land from where it stands, and the enemies'
// shots, blasts and fields by what their pictures show (a warning circle, a pillar
// growing, a ring spreading). Each threat says where it comes from and how soon it
// lands, so the pilot can choose between walking out of it and dodging through it.
#pragma once

#include <vector>

class Scene_Battle;
class Player;

struct Threat {
  float x;        // where the danger is centred (world)
  float y;
  float ry;       // the oval it covers, the player's body included
  float rx;
  int framesLeft;  // frames until it can land; 0 = it can land now
  bool lingers;    // stays harmful for longer than a dodge lasts: walk out rather than dodge
  int beamDir = -1;  // a beam from (x, y) along this diagonal instead of an oval
  int damage = 1000;  // what it takes from the player when it lands; 1000 when that does not show

  // `widen` grows the oval, so that leaving it and coming back is not decided on its edge.
  bool Covers(float px, float py, float widen = 1.0f) const;
};

// Every threat on the floor this frame that is aimed at the player, nearest landing
// first; whether it covers the player is for the caller to ask.
std::vector<Threat> ReadThreats(const Scene_Battle& battle, const Player& player);

// The nearest floor point, within a short walk, that none of `threats` covers and that a
// straight walk reaches without meeting a wall; false when there is none.
bool FindSafeSpot(const std::vector<Threat>& threats, const Player& player, float* x, float* y);
