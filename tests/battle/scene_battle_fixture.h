// A battle on the headless platform: a stand-in of every picture and sound of the pack,
// new-game progress as the lounge leaves it, and helpers to reach the states of a battle.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/scene_battle.h"
#include "tests/scenes/front_end_fixture.h"

class BattleTest : public FrontEndTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // initialise with this mission number, nothing run yet.
  void Start(int battleNo);
  // Start, then the 51 frames of the fade-in: the next update is the first running one.
  void StartRunning(int battleNo);
  // Frames of update and draw with these keys held.
  void Frames(int count, std::initializer_list<int> keys = {}) { Run(scene, count, keys); }
  void Press(std::initializer_list<int> keys) { Tap(scene, keys); }

  // Enemies that stand still for the rest of the test.
  void FreezeEnemies();
  // Every enemy of the wave is finished; the next running frame removes them.
  void FinishWave();
  // Finishes every wave, then runs through the clear and the fade-out to the frame that
  // asks for the next scene.
  void WinBattle();
  // Runs frames until the state is reached; false after `limit` frames.
  bool RunUntil(BattleState wanted, int limit);

  // The alpha set by the last Gfx_SetBlend before the first draw of `image` in the calls
  // recorded so far, or -1 when the image was not drawn.
  static int AlphaOfDraw(int image);
  // Snd_Play(sound, 1, 1) calls so far.
  static int Plays(int sound) { return EffectPlays(sound); }
  int SeReturnOut() const;

  Scene_Battle scene{&changer};
  bool finalised = false;
};
