// What the battle draws: the world in depth order with its passes, the alarm, and the
// overlays of the pause, game-over and help states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keys.h"
#include "app/save.h"
#include "app/platform.h"
#include "battle/battle_overlays.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/battle/scene_battle_fixture.h"

namespace {

// The body pictures drawn by one draw, in order: 'P' for the player, 'E' for an Enemy0.
std::string BodyOrder() {
  // Only Gfx_DrawRotated calls count, and each body is matched by a substring of the call's text.
  // A call whose text holds neither path adds nothing, so the string's length is the number of
  // bodies drawn.
  std::string order;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != "Gfx_DrawRotated") continue;
    if (c.text.find("Character/Player.png") != std::string::npos) order += 'P';
    if (c.text.find("Character/Enemy0.png") != std::string::npos) order += 'E';
  }
  return order;
}

// Counts the recorded calls whose op begins with Gfx_Draw and whose text contains pathPart. An
// rfind from position 0 is a prefix test, so Gfx_DrawRotated and Gfx_DrawPart count as well as
// Gfx_Draw.
int DrawsOf(const std::string& pathPart) {
  int n = 0;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op.rfind("Gfx_Draw", 0) == 0 && c.text.find(pathPart) != std::string::npos) ++n;
  }
  return n;
}

// Font_Draw calls of this text, as (x, y).
std::vector<std::pair<int, int>> TextsAt(const std::string& text) {
  std::vector<std::pair<int, int>> at;
  for (const headless::Call& c : headless::CallsOf("Font_Draw")) {
    // The first two arguments are the text's x and y, recorded as doubles and truncated to int
    // here.
    if (c.text == text) at.emplace_back(static_cast<int>(c.args[0]), static_cast<int>(c.args[1]));
  }
  return at;
}

class BattleDrawTest : public BattleTest {
 protected:
  // Battle 2's second wave: three walkers at y 724, 874 and 1024, standing still.
  void SecondWaveOfBattleTwo() {
    StartRunning(2);
    FinishWave();
    Frames(1);
    ASSERT_EQ(scene.Enemies().size(), 3u);
    FreezeEnemies();
    Frames(1);
  }
  // Keeps the Gfx_DrawPart calls whose seventh argument, the image handle that AlphaOfDraw also
  // reads, is the help frame.
  std::vector<headless::Call> FramePartDraws() const {
    std::vector<headless::Call> parts;
    for (const headless::Call& c : headless::CallsOf("Gfx_DrawPart")) {
      if (c.args[6] == scene.Art().helpFrameImage) parts.push_back(c);
    }
    return parts;
  }
  // Clearing the record first leaves only this one draw's calls for the scans above.
  void DrawOnce() {
    headless::ClearCalls();
    scene.draw();
  }
};

TEST_F(BattleDrawTest, CharactersAreDrawnFromTheBackOfTheFloorForward) {
  SecondWaveOfBattleTwo();
  Player& player = *scene.ThePlayer();
  struct Case {
    float playerY;
    const char* order;
  };
  // With the walkers at y 724, 874 and 1024, a player at 700 is behind all three, 800 falls
  // between the first two and 1100 is in front of all. Drawing by ascending y therefore gives
  // PEEE, EPEE and EEEP.
  for (const Case& c : {Case{700.0f, "PEEE"}, Case{800.0f, "EPEE"}, Case{1100.0f, "EEEP"}}) {
    player.posY = c.playerY;
    DrawOnce();
    EXPECT_EQ(BodyOrder(), c.order) << "player at y " << c.playerY;
  }
}

TEST_F(BattleDrawTest, OnlyLivingEnemiesShowTheirMarkersAtAlpha200) {
  SecondWaveOfBattleTwo();
  scene.Enemies()[1]->hp = 0;
  DrawOnce();
  int centreMarks = 0;
  int lastAlpha = -1;
  for (const headless::Call& c : headless::Calls()) {
    // A blend of mode 1 carries its alpha in the second argument. Any other mode is counted as
    // full 255.
    if (c.op == "Gfx_SetBlend") lastAlpha = c.args[0] == 1 ? static_cast<int>(c.args[1]) : 255;
    if (c.op == "Gfx_DrawRotated" && c.text.find("Marker.png#0") != std::string::npos) {
      ++centreMarks;
      EXPECT_EQ(lastAlpha, 200);
    }
  }
  // Three walkers with one at hp 0 leave two centre markers, and each is drawn at alpha 200.
  EXPECT_EQ(centreMarks, 2);
}

TEST_F(BattleDrawTest, TheAlarmPulsesOnlyWhileTheMagcellsAreGone) {
  struct Case {
    int drainTimer;
    int alpha;
  };
  // The alpha climbs from 0 at timer 0 to 255 at timer 50, then falls back to 0 at 100: 25 gives
  // 127, 49 gives 249 and 75 gives 128.
  for (const Case& c : {Case{0, 0}, Case{25, 127}, Case{49, 249}, Case{50, 255}, Case{75, 128}, Case{100, 0}}) {
    EXPECT_EQ(CellAlarmAlpha(c.drainTimer), c.alpha) << c.drainTimer;
  }
  StartRunning(2);
  FreezeEnemies();
  DrawOnce();
  // While magcells are left, nothing of the alarm is drawn.
  EXPECT_EQ(DrawsOf("Cell0effect"), 0);
  Progress.magcells = 0;
  Frames(26);  // the first hurt resets the timer, 25 frames follow
  ASSERT_EQ(scene.DrainTimer(), 25);
  DrawOnce();
  // Timer 25 gives 127, the same value the table above gives for 25.
  EXPECT_EQ(AlphaOfDraw(scene.Art().cellAlarmImage), 127);
}

TEST_F(BattleDrawTest, ThePauseMenuMarksTheChosenRow) {
  StartRunning(2);
  Press({Key::Escape});
  for (int row : {0, 1, 2}) {
    DrawOnce();
    EXPECT_EQ(AlphaOfDraw(scene.Art().blackImage), 150);
    EXPECT_EQ(TextsAt("POSE"), (std::vector<std::pair<int, int>>{{610, 150}}));
    // The cursor sits at x 550, and its y steps by 80 per row: 300, 380 and 460 for rows 0 to 2.
    EXPECT_EQ(TextsAt("■"), (std::vector<std::pair<int, int>>{{550, 300 + 80 * row}}));
    Press({Key::Down});
  }
}

TEST_F(BattleDrawTest, TheGameOverTextsFadeInOverTheirFirst100Frames) {
  StartRunning(2);
  FreezeEnemies();
  scene.ThePlayer()->hp = 0;
  ASSERT_TRUE(RunUntil(BattleState::GameOver, 60));
  // The first 51 frames of the game over are its fade, after which its timer starts from 0, so 50
  // more frames leave it at 50.
  Frames(51 + 50);
  ASSERT_EQ(scene.GameOverTimer(), 50);
  DrawOnce();
  int alpha = -1;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == "Gfx_SetBlend") alpha = static_cast<int>(c.args[1]);
    // Stopping at the title text leaves alpha as the last blend set before it.
    if (c.op == "Font_Draw" && c.text == "G A M E O V E R") break;
  }
  // Halfway through the 100-frame fade, at timer 50, the texts are drawn at 127.
  EXPECT_EQ(alpha, 127);
  EXPECT_EQ(TextsAt("■"), (std::vector<std::pair<int, int>>{{440, 380}}));
}

TEST_F(BattleDrawTest, TheHelpFrameOpensSidewaysFromTheCentreLine) {
  Progress.battleHelpPending = 1;
  StartRunning(1);
  Frames(1);
  ASSERT_EQ(scene.State(), BattleState::Help);
  Frames(34);
  ASSERT_EQ(scene.HelpTimer(), 35);
  DrawOnce();
  const auto parts = FramePartDraws();
  ASSERT_EQ(parts.size(), 1u);
  // At timer 35 the frame is still opening: it comes as a single Gfx_DrawPart with the arguments
  // pinned here, and none of the help text is drawn yet.
  EXPECT_EQ(parts[0].args, (std::vector<double>{320, 0, 320, 0, 640, 720, double(scene.Art().helpFrameImage), 1, 0}));
  EXPECT_EQ(AlphaOfDraw(scene.Art().helpFrameImage), 200);
  EXPECT_TRUE(TextsAt("戦闘").empty());

  Frames(5);
  DrawOnce();
  // Five frames later, at timer 40, no part draw is left: the frame is drawn whole at the same
  // alpha, and the texts appear.
  EXPECT_TRUE(FramePartDraws().empty());
  EXPECT_EQ(AlphaOfDraw(scene.Art().helpFrameImage), 200);
  EXPECT_EQ(TextsAt("戦闘"), (std::vector<std::pair<int, int>>{{540, 80}}));
  EXPECT_EQ(TextsAt("ＨＰ回復"), (std::vector<std::pair<int, int>>{{230, 390}}));
}

}  // namespace

namespace {

TEST_F(BattleDrawTest, AfterAWindowSwitchReloadBringsBackEveryPicture) {
  SecondWaveOfBattleTwo();
  // Freeing every image and font first means reload must create each handle again.
  Gfx_FreeAllImages(0);
  Font_FreeAll();
  scene.reload();
  EXPECT_TRUE(headless::IsLive(scene.Art().blackImage));
  EXPECT_TRUE(headless::IsLive(scene.Art().fontMenu));
  EXPECT_TRUE(headless::IsLive(scene.ThePlayer()->bodyCells[0]));
  EXPECT_TRUE(headless::IsLive(scene.ThePlayer()->attackCells[23]));
  EXPECT_TRUE(headless::IsLive(PopupFont));
  EXPECT_TRUE(headless::IsLive(markerCells[0]));
  // Every picture the next frame draws is a live one.
  DrawOnce();
  int dead = 0;
  for (const headless::Call& c : headless::Calls()) {
    const bool draw = c.op == "Gfx_Draw" || c.op == "Gfx_DrawRotated";
    // The image handle is the third argument of Gfx_Draw and the fifth of Gfx_DrawRotated.
    if (draw && !headless::IsLive(static_cast<int>(c.args[c.op == "Gfx_Draw" ? 2 : 4]))) ++dead;
  }
  EXPECT_EQ(dead, 0);
  // The player and all three walkers are still drawn after the reload.
  EXPECT_EQ(BodyOrder().size(), 4u);
}

}  // namespace
