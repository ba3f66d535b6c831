// When a skill that costs SP is worth starting. SP comes back only from dropped items,
// so it is kept for what a swing cannot do: an arrow or a bullet from across the floor
// at an enemy that is draining the magcells or chanting a heal (any hit stops both), the
// barrier when the player is low and nothing is about to land during its casting, and
// the damage floor under a crowd. The free shadows are left to the attack options.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tests/autoplay/pilot/threat_reading.h"

class Player;
class Enemy;

struct SkillCast {
  int slot;       // 0..2: the key I, O or P
  int direction;  // the facing to hold as it starts: shots fly along it
};

// The paid skill to start this frame, if one pays; `threats` are those read this frame.
std::optional<SkillCast> ChoosePaidSkill(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies,
                                         const std::vector<Threat>& threats);

// Where to walk to shoot at an enemy that drains or heals when a swing would come too
// late: the nearest open floor on one of its diagonals, from where a shot ready in a
// slot flies into a side that does not counter. Nothing when no shot is ready or no such
// enemy stands far off.
struct FloorPoint {
  float x;
  float y;
};
std::optional<FloorPoint> FiringStand(const Player& p, const std::vector<std::unique_ptr<Enemy>>& enemies);

// An enemy whose next moments cost the player more than its own attacks do and whom any
// hit stops: one draining magcells (or kneeling to), or chanting a heal for everyone.
bool StoppedByAnyHit(const Enemy& e);
