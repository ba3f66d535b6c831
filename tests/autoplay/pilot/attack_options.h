// The ways the player can hurt one enemy from where it stands: the swing in each of the
// four facings, and each equipped skill fired in each facing. Each option is judged by
// the side of the enemy it lands on (a counter side hurts the player, a guard only wears
// down) and by whether it reaches from here.
#pragma once

#include <vector>

class Player;
class Enemy;

// How welcome a hit on a side showing this mark is: below zero never (it counters).
int SideWorth(int sideMark);

struct AttackOption {
  int slot;       // -1 for the swing, else the skill slot 0..2
  int direction;  // the facing to take as it starts
  int worth;      // SideWorth of the side it lands on
  int damage;     // before guards and breaks
};

// Options that land on `target` if started this frame, best first: the swing and the
// free skills.
std::vector<AttackOption> OptionsFromHere(const Player& p, const Enemy& target);

// Where to stand to swing at `target` facing `d`: a short step back from it along d.
struct StandPoint {
  float x;
  float y;
};
StandPoint SwingStand(const Enemy& target, int d);

// Whether the swing facing d reaches `target` from (x, y).
bool SwingReaches(const Enemy& target, float x, float y, int d);
