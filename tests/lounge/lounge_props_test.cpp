// The lounge's props: where the spots lie on each layout and which cells the door and the
// machine show as they change.
#include <gtest/gtest.h>

#include <string>

#include "lounge/lounge_props.h"
#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

namespace {

class LoungePropsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GateOpen = RestRoomOpen = MachineOpen = false;
  }
  // Props of a layout set up without pictures (FindSpot and the cell rules need none).
  static LoungeProps Layout(int layout) {
    LoungeProps props;
    props.Setup(2560, 1800, layout);
    return props;
  }
};

struct SpotCase {
  int layout;
  int x, y;
  int spot;
};

// Points at and just past the edges of each spot. On the deck u = y - x / 2 and
// v = y + x / 2 are the floor's diagonal axes the spots are laid out along.
constexpr SpotCase kSpotCases[] = {
    // deck gate: -330 <= u <= -270, 1630 <= v <= 1710
    {0, 1970, 685, LoungeSpot::Gate},     // u -300, v 1670: the middle (players arrive there)
    {0, 1960, 650, LoungeSpot::Gate},     // u -330, v 1630: corner
    {0, 1980, 720, LoungeSpot::Gate},     // u -270, v 1710: opposite corner
    {0, 1962, 650, LoungeSpot::None},     // u -331
    {0, 1980, 721, LoungeSpot::None},     // v 1711
    // deck rest room: 1938 <= v <= 2008, three doors along u
    {0, 1370, 1288, LoungeSpot::RestRoom},  // u 603, v 1973
    {0, 1660, 1143, LoungeSpot::RestRoom},  // u 313
    {0, 1950, 998, LoungeSpot::RestRoom},   // u 23
    {0, 1512, 1215, LoungeSpot::None},      // u 459: between two doors
    {0, 1404, 1306, LoungeSpot::RestRoom},  // u 604, v 2008: the far edge
    {0, 1404, 1307, LoungeSpot::None},      // v 2009
    // deck machine at (730, 550): a small diamond around (860, 767)
    {0, 860, 767, LoungeSpot::Machine},
    {0, 860, 740, LoungeSpot::None},
    {0, 600, 600, LoungeSpot::None},
    // laboratory gate: within 40 pixels of (175, 480)
    {1, 175, 480, LoungeSpot::Gate},
    {1, 215, 480, LoungeSpot::Gate},
    {1, 216, 480, LoungeSpot::None},
    {1, 203, 508, LoungeSpot::Gate},  // 28^2 + 28^2 = 1568
    // laboratory rest room (1050, 315) and machine (950, 265)
    {1, 995, 337, LoungeSpot::RestRoom},
    {1, 895, 287, LoungeSpot::Machine},
    {1, 800, 400, LoungeSpot::None},
};

TEST_F(LoungePropsTest, FindSpotOnEachLayout) {
  const LoungeProps deck = Layout(LoungeLayout::Deck);
  const LoungeProps lab = Layout(LoungeLayout::Laboratory);
  for (const SpotCase& c : kSpotCases) {
    const LoungeProps& props = c.layout == 0 ? deck : lab;
    EXPECT_EQ(props.FindSpot(c.x, c.y), c.spot) << "layout " << c.layout << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(LoungePropsTest, SetupPlacesTheLayoutAndSwitchesTheMachineOff) {
  LoungeProps props = Layout(LoungeLayout::Laboratory);
  props.machineActive = true;
  props.animTimer = 7;
  props.Setup(1280, 720, LoungeLayout::Deck);
  EXPECT_EQ(props.layout, LoungeLayout::Deck);
  EXPECT_EQ(std::make_pair(props.gateX, props.gateY), std::make_pair(2100, 620));
  EXPECT_EQ(std::make_pair(props.restX, props.restY), std::make_pair(1000, 1000));
  EXPECT_EQ(std::make_pair(props.machineX, props.machineY), std::make_pair(730, 550));
  EXPECT_EQ(props.areaWidth, 1280);
  EXPECT_EQ(props.animTimer, 100);
  EXPECT_FALSE(props.machineActive);
  props.Setup(1280, 720, LoungeLayout::Laboratory);
  EXPECT_EQ(std::make_pair(props.gateX, props.gateY), std::make_pair(175, 480));
  EXPECT_EQ(std::make_pair(props.restX, props.restY), std::make_pair(1050, 315));
  EXPECT_EQ(std::make_pair(props.machineX, props.machineY), std::make_pair(950, 265));
}

TEST_F(LoungePropsTest, RestDoorCyclesItsLitCellsWhileOpenAndShowsTheClosedCellOtherwise) {
  LoungeProps props = Layout(LoungeLayout::Deck);
  RestRoomOpen = true;
  const int expected[][2] = {{0, 1}, {2, 1}, {3, 2}, {29, 10}, {30, 1}, {59, 10}, {100, 4}};
  for (const auto& [timer, cell] : expected) {
    props.animTimer = timer;
    EXPECT_EQ(props.RestDoorCell(), cell) << "animTimer " << timer;
  }
  RestRoomOpen = false;
  EXPECT_EQ(props.RestDoorCell(), 11);
}

TEST_F(LoungePropsTest, MachineOpensThenHoldsAndClosesOnTheSecondRow) {
  LoungeProps deck = Layout(LoungeLayout::Deck);
  LoungeProps lab = Layout(LoungeLayout::Laboratory);
  struct Step {
    int timer;
    int deckOpen, deckClosing, labOpen, labClosing;
  };
  const Step steps[] = {
      {0, 0, 6, 0, 4}, {3, 1, 7, 1, 3}, {12, 4, 10, 4, 0}, {14, 4, 10, 4, 0}, {15, 5, 11, 4, 0}, {500, 5, 11, 4, 0},
  };
  for (const Step& s : steps) {
    deck.animTimer = lab.animTimer = s.timer;
    deck.machineActive = lab.machineActive = true;
    EXPECT_EQ(deck.MachineCell(), s.deckOpen) << "opening, frame " << s.timer;
    EXPECT_EQ(lab.MachineCell(), s.labOpen) << "opening, frame " << s.timer;
    deck.machineActive = lab.machineActive = false;
    EXPECT_EQ(deck.MachineCell(), s.deckClosing) << "closing, frame " << s.timer;
    EXPECT_EQ(lab.MachineCell(), s.labClosing) << "closing, frame " << s.timer;
  }
}

// The door sheet holds twelve cells; cutting fewer would leave the lit cycle's last cell
// and the closed door undrawn.
TEST_F(LoungePropsTest, DeckDrawsTheClosedDoorAndTheLitCycleFromTheirOwnCells) {
  WriteFakePng("Images/Lounge/Lounge_RestGate.png", 3072, 1024);
  float x = 1000.0f, y = 1000.0f;
  AreaWidth = 2560;
  AreaHeight = 1800;
  CameraTargetX = &x;
  CameraTargetY = &y;
  LoungeProps props = Layout(LoungeLayout::Deck);
  for (int cell : props.restDoorCells) EXPECT_TRUE(headless::IsLive(cell));

  const auto doorDrawn = [&] {
    headless::ClearCalls();
    props.DrawBack();
    for (const headless::Call& call : headless::CallsOf("Gfx_DrawRotated")) {
      if (call.text.find("Lounge_RestGate") != std::string::npos) return call;
    }
    return headless::Call{};
  };
  RestRoomOpen = false;
  headless::Call door = doorDrawn();
  EXPECT_EQ(door.text, "Images/Lounge/Lounge_RestGate.png#11");
  EXPECT_EQ(door.args[0], 640);  // the camera centres the door's world point
  EXPECT_EQ(door.args[1], 360);
  RestRoomOpen = true;
  props.animTimer = 29;
  EXPECT_EQ(doorDrawn().text, "Images/Lounge/Lounge_RestGate.png#10");
  props.FreeImages();
  for (int cell : props.restDoorCells) EXPECT_EQ(cell, -1);
}

// Story events on the deck draw the same props: each stands at its world point.
TEST_F(LoungePropsTest, PropsStandAtTheirWorldPointsOnScreen) {
  WriteFakePng("Images/Lounge/Lounge_Parts.png", 2048, 512);
  WriteFakePng("Images/Lounge/Lounge_UpdateMachine.png", 3072, 1024);
  float x = 2000.0f, y = 680.0f;
  AreaWidth = 2560;
  AreaHeight = 1800;
  CameraTargetX = &x;
  CameraTargetY = &y;
  LoungeProps props = Layout(LoungeLayout::Deck);
  headless::ClearCalls();
  props.DrawBack();
  props.DrawFront();
  int gate = 0, machine = 0;
  for (const headless::Call& call : headless::CallsOf("Gfx_DrawRotated")) {
    if (call.text == "Images/Lounge/Lounge_Parts.png#0") {
      EXPECT_EQ(call.args[0], WorldToScreenX(2100));
      EXPECT_EQ(call.args[1], WorldToScreenY(620));
      ++gate;
    }
    if (call.text == "Images/Lounge/Lounge_UpdateMachine.png#11") {  // switched off and settled
      EXPECT_EQ(call.args[0], WorldToScreenX(730));
      EXPECT_EQ(call.args[1], WorldToScreenY(550));
      ++machine;
    }
  }
  EXPECT_EQ(gate, 1);
  EXPECT_EQ(machine, 1);
}

}  // namespace
