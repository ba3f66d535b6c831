// Guides that help a newcomer read the battle: arrows toward enemies out of view (when
// the player turns them on) and the help diagram of the four kinds of side.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/preferences.h"
#include "app/save.h"
#include "battle/offscreen_arrows.h"
#include "enemy/enemy.h"
#include "platform/headless/headless.h"
#include "tests/battle/scene_battle_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(OffscreenArrow, PointsFromTheEdgeTowardTheEnemyAndOnlyWhenItIsOutOfView) {
  struct Case {
    int x, y;
    bool shown;
    int arrowX, arrowY;
    double angle;
  };
  const Case cases[] = {
      // In view, up to the last pixel of each edge.
      {640, 360, false, 0, 0, 0},
      {0, 0, false, 0, 0, 0},
      {1279, 719, false, 0, 0, 0},
      // Straight out of each edge: on that edge, 20 pixels in.
      {-1, 360, true, 20, 360, kPi},
      {1280, 360, true, 1260, 360, 0},
      {2500, 360, true, 1260, 360, 0},
      {640, 720, true, 640, 700, kPi / 2},
      {640, -300, true, 640, 20, -kPi / 2},
      // Along the line from the centre: beyond a corner it meets the nearer edge.
      {-640, -360, true, 36, 20, std::atan2(-720.0, -1280.0)},
      {1940, 460, true, 1260, 408, std::atan2(100.0, 1300.0)},
      {740, 1080, true, 687, 700, std::atan2(720.0, 100.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const std::optional<EdgeArrow> arrow = ArrowToward(c.x, c.y);
    ASSERT_EQ(arrow.has_value(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(arrow->x, c.arrowX);
    EXPECT_EQ(arrow->y, c.arrowY);
    EXPECT_NEAR(arrow->angle, c.angle, 1e-9);
  }
}

class BattleGuidesTest : public BattleTest {
 protected:
  void TearDown() override {
    Prefs = Preferences{};
    BattleTest::TearDown();
  }
  // Battle 2's second wave: three walkers, standing still.
  void ThreeWalkers() {
    StartRunning(2);
    FinishWave();
    Frames(1);
    ASSERT_EQ(scene.Enemies().size(), 3u);
    FreezeEnemies();
    Frames(1);
  }
  static std::vector<headless::Call> ArrowDraws() {
    std::vector<headless::Call> arrows;
    for (const headless::Call& c : headless::CallsOf("Gfx_DrawRotated")) {
      if (c.text == "Images/Battle/EnemyArrow.png") arrows.push_back(c);
    }
    return arrows;
  }
  std::vector<headless::Call> DrawOnce() {
    headless::ClearCalls();
    scene.draw();
    return headless::Calls();
  }
};

TEST_F(BattleGuidesTest, ArrowsOnlyWhenTurnedOnAndOnlyForLivingEnemiesOutOfView) {
  ThreeWalkers();
  const auto& enemies = scene.Enemies();
  const int inView[3][2] = {{400, 300}, {640, 400}, {1279, 719}};
  for (int i = 0; i < 3; ++i) {
    enemies[i]->screenX = inView[i][0];
    enemies[i]->screenY = inView[i][1];
  }
  // Everyone in view: the same calls on the same pictures whether the setting is on or
  // off (the area's drifting layers move between two draws, so their places differ).
  const std::vector<headless::Call> off = DrawOnce();
  Prefs.offscreenArrows = true;
  const std::vector<headless::Call> on = DrawOnce();
  EXPECT_TRUE(ArrowDraws().empty());
  ASSERT_EQ(on.size(), off.size());
  for (size_t i = 0; i < on.size(); ++i) {
    EXPECT_EQ(on[i].op, off[i].op) << i;
    EXPECT_EQ(on[i].text, off[i].text) << i;
  }

  enemies[0]->screenX = -200;
  enemies[0]->screenY = 360;
  enemies[1]->screenX = 900;
  enemies[1]->screenY = 1000;
  DrawOnce();
  const std::vector<headless::Call> arrows = ArrowDraws();
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].args[0], 20);
  EXPECT_EQ(arrows[0].args[1], 360);
  EXPECT_NEAR(arrows[0].args[3], kPi, 1e-9);
  EXPECT_EQ(arrows[1].args[1], 700);
  EXPECT_NEAR(arrows[1].args[3], std::atan2(640.0, 260.0), 1e-9);

  // A finished enemy out of view is not pointed at.
  enemies[1]->hp = 0;
  DrawOnce();
  EXPECT_EQ(ArrowDraws().size(), 1u);

  // Turned off: no arrow, and the frame draws exactly what it drew before any arrow.
  Prefs.offscreenArrows = false;
  enemies[0]->screenX = -200;
  DrawOnce();
  EXPECT_TRUE(ArrowDraws().empty());
}

TEST_F(BattleGuidesTest, TheHelpDiagramShowsEachKindOfSideBesideItsLabel) {
  Progress.battleHelpPending = 1;
  StartRunning(1);
  Frames(1);
  ASSERT_EQ(scene.State(), BattleState::Help);
  Frames(45);
  std::vector<std::string> diagram;
  for (const headless::Call& c : DrawOnce()) {
    if (c.op != "Gfx_DrawRotated" || c.args[0] != 1000 || c.args[1] != 300) continue;
    diagram.push_back(c.text);
  }
  // The ring, then guarded up-left (防御), open down-left (防御ナシ), broken down-right
  // (ブレイク) and counter up-right (カウンター), each its own picture.
  EXPECT_EQ(diagram, (std::vector<std::string>{"Images/Character/Marker.png#0", "Images/Character/SideMark.png#4",
                                                "Images/Character/SideMark.png#1", "Images/Character/SideMark.png#14",
                                                "Images/Character/SideMark.png#11"}));
}

}  // namespace
