// The lounge scene over the headless platform, in a data folder holding a stand-in of every
// picture and sound of the pack at its real size.
#pragma once

#include <string>

#include "lounge/scene_lounge.h"
#include "tests/scenes/front_end_fixture.h"

class LoungeSceneTest : public FrontEndTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A lounge for this mission state, entered with this code, initialised.
  Scene_Lounge& Enter(int mission, int done, int entry);
  // Frames until the fade-in is over and the player may act.
  void FinishFadeIn();
  // Puts the player on a world point, the camera following.
  void StandAt(float x, float y);
  // Runs frames (keys up) until the lounge asks for another scene; how many it took, or
  // -1 if it asked for none within `limit` frames.
  int FramesUntilRequest(int limit);

  // Font_Draw calls since the last ClearCalls whose text is `text`.
  static std::vector<headless::Call> TextDraws(const std::string& text);

  std::unique_ptr<Scene_Lounge> lounge;
};
