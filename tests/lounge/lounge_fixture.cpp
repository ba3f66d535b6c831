/*
 * Sets up and tears down the lounge scene tests. SetUp resets the dialogue box, writes the fake
 * pack and closes the gate, rest room and machine flags. Enter replaces any earlier lounge with a
 * new one for the given mission state and entry code. The helpers then run frames, place the
 * player and look up drawn texts. TearDown finalises the lounge before the attack manager, battle
 * HUD and dialogue box are destroyed.
 */
#include "tests/lounge/lounge_fixture.h"

#include <fstream>

#include "app/save.h"
#include "battle/battle_hud.h"
#include "chara/attack_manager.h"
#include "event/dialogue_box.h"
#include "tests/support/fake_pack.h"
#include "tests/support/files.h"
#include "world/area_mgr.h"

void LoungeSceneTest::SetUp() {
  FrontEndTest::SetUp();
  DialogueBox::ResetForTests();
  WriteFakePack();
  // These flags are globals that lounge set-up changes, so every test starts with all three closed
  // and the return point at zero.
  GateOpen = RestRoomOpen = MachineOpen = false;
  LoungeReturnX = LoungeReturnY = 0;
}

void LoungeSceneTest::TearDown() {
  // The lounge is finalised before the singletons it may use are destroyed.
  if (lounge != nullptr) lounge->finalise();
  lounge.reset();
  AttackManager::Destroy();
  BattleHud::Destroy();
  DialogueBox::ResetForTests();
  FrontEndTest::TearDown();
}

Scene_Lounge& LoungeSceneTest::Enter(int mission, int done, int entry) {
  // Entering again finalises the previous lounge first, so only one scene is live at a time.
  if (lounge != nullptr) lounge->finalise();
  Progress.missionNumber = mission;
  Progress.missionDone = done;
  LoungeEntry = entry;
  // Requests are cleared so that FramesUntilRequest sees only requests from this lounge.
  changer.requests.clear();
  lounge = std::make_unique<Scene_Lounge>(&changer);
  lounge->initialise();
  return *lounge;
}

void LoungeSceneTest::FinishFadeIn() {
  while (lounge->mode == LoungeMode::FadeIn) Run(*lounge, 1);
}

void LoungeSceneTest::StandAt(float x, float y) {
  lounge->player.posX = x;
  lounge->player.posY = y;
  // The camera is moved at once, so screen positions follow the new point without running a frame.
  AreaMgr::Instance().UpdateCamera();
}

int LoungeSceneTest::FramesUntilRequest(int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    Run(*lounge, 1);
    // The count starts at 1: a request made during the first frame returns 1.
    if (!changer.requests.empty()) return frame;
  }
  return -1;
}

// Only calls recorded since the last ClearCalls are searched, and each matching draw is returned
// in call order, so repeated draws of the same text appear more than once.
std::vector<headless::Call> LoungeSceneTest::TextDraws(const std::string& text) {
  std::vector<headless::Call> found;
  for (const headless::Call& call : headless::CallsOf("Font_Draw")) {
    if (call.text == text) found.push_back(call);
  }
  return found;
}
