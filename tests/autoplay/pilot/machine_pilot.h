// Shops at the update machine through its pages' real keys.
//
// The policy, decided when the machine opens from what the progress shows:
//   - never spend below a reserve of 300 magcells: at 0 the battle drains Tiva's hit
//     points, and enemies take magcells away;
//   - first the skill slots, with the three shadows: they cost nothing and strike the
//     sides an enemy turns away;
//   - then the perk slots: ＡＴＫアップ in slot 0 and ＨＰアップ in slot 1 once they are
//     offered, and the HP drop-rate perk in slot 2 (the only kind the first missions offer);
//   - then ATTACK and HP levels with what is left, always the cheaper next level, ATTACK
//     first on a tie: the battles are won by swings, and lost by running out of hit points.
// Every press that buys or equips is written to a log, so a test can check the progress
// record against what the pilot did rather than against what the game says it did.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "tests/autoplay/pilot/key_plan.h"

class Scene_Lounge;

// One buy or equip, as pressed.
struct MachinePurchase {
  int32_t tab;   // MachineTab: 0 STATUS, 1 SKILL, 2 PERK
  int32_t slot;  // STATUS row, or the skill / perk slot
  int32_t id;    // skill or perk id; the level bought from on STATUS
  bool operator==(const MachinePurchase&) const = default;
};

class MachinePilot {
 public:
  static constexpr int32_t kReserve = 300;

  // This frame's keys while the lounge shows the machine; true once the pilot is done
  // shopping and back on the tab choice (the lounge pilot then closes the machine).
  bool Plan(const Scene_Lounge& lounge, KeyPlan& keys);
  // Forget the last visit's list: the next Plan decides afresh.
  void Reset() { decided = false; }

  // The shopping list the policy makes for this progress and offer.
  static std::vector<MachinePurchase> Decide(int32_t skillsOffered, int32_t perksOffered);

  const std::vector<MachinePurchase>& Log() const { return log; }

 private:
  // One step toward the next purchase; true when its buying press was made.
  bool StepToward(const Scene_Lounge& lounge, const MachinePurchase& p, KeyPlan& keys);

  bool decided = false;
  std::deque<MachinePurchase> queue;
  std::vector<MachinePurchase> log;
};
