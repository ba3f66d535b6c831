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
  int framesLeft;  // frames until it can land; 0 = it can land now
  bool lingers;    // stays harmful for longer than a dodge lasts: walk out rather than dodge
};

// Every threat to the player this frame, nearest landing first.
std::vector<Threat> ReadThreats(const Scene_Battle& battle, const Player& player);
