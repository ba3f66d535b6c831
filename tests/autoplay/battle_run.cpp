/*
 * Plays one battle to its end through the real main loop, steered by a BattlePilot. It writes the
 * battle's loadout into the progress record, seeds the headless random source, and starts the loop
 * inside the battle. Each frame the pilot reads the battle and plans keys, and those keys are
 * pressed for one iteration. The run stops when the scene is no longer a battle, the loop stops,
 * frames run out, or restarts pass `maxRestarts`.
 */
#include "tests/autoplay/battle_run.h"

#include "app/main_loop.h"
#include "app/save.h"
#include "battle/scene_battle.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "platform/headless/headless.h"
#include "tests/autoplay/pilot/battle_pilot.h"
#include "tests/autoplay/pilot/battle_trace.h"

BattleRunResult PlayBattle(int battleNo, uint32_t seed, int maxRestarts, int frameLimit) {
  BattleRunResult result;
  // `kBattleLoadouts` is indexed from battle 1, so `battleNo` must start at 1.
  SetUpProgress(battleNo, kBattleLoadouts[battleNo - 1]);
  headless::SeedRandom(seed);
  MainLoop loop;
  // A failed startup returns the default result: not cleared, zero frames.
  if (!loop.Startup(StartInBattle())) return result;
  BattlePilot pilot(seed);
  KeyPlan keys;
  const int traceEvery = BattleTraceInterval();
  while (result.frames < frameLimit && pilot.Restarts() <= maxRestarts) {
    const auto* battle = dynamic_cast<const Scene_Battle*>(loop.Scenes()->Current());
    if (battle == nullptr) break;
    // The clear is recorded once, so `magcellsAtClear` is read before the reward is paid.
    if (battle->State() == BattleState::Cleared && !result.cleared) {
      result.cleared = true;
      result.magcellsAtClear = Progress.magcells;
      result.clearReward = battle->ClearReward();
    }
    pilot.Plan(*battle, keys);
    if (traceEvery > 0 && result.frames % traceEvery == 0) TraceBattle(stdout, result.frames, *battle, pilot);
    // Releasing every key first means keys from the previous plan are never held over.
    headless::ReleaseAllKeys();
    for (int k : keys.Finish()) headless::SetKey(k, true);
    // Long runs keep no record of what was drawn.
    headless::ClearCalls();
    if (loop.RunIteration() != MainLoop::Result::Continue) break;
    ++result.frames;
  }
  result.restarts = pilot.Restarts();
  // Any other scene leaves `handedTo` at None.
  const Task* next = loop.Scenes()->Current();
  if (dynamic_cast<const Scene_Event*>(next) != nullptr) result.handedTo = SceneId::Event;
  if (dynamic_cast<const Scene_Lounge*>(next) != nullptr) result.handedTo = SceneId::Lounge;
  result.magcellsAfter = Progress.magcells;
  result.missionDoneAfter = Progress.missionDone;
  result.eventNumberAfter = Progress.eventNumber;
  loop.Shutdown();
  return result;
}
