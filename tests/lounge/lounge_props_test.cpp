// The deck's props as the story events show them: where they stand, the rest-room door
// lit or shut, the machine at rest, and their pictures released.
#include <gtest/gtest.h>

#include <string>

#include "lounge/lounge_props.h"
#include "platform/headless/headless.h"
#include "tests/event/event_fixture.h"
#include "world/area_mgr.h"

namespace {

class LoungePropsTest : public EventTest {
 protected:
  // The cell of `sheet` drawn last, from its "#n" suffix; -1 when it was not drawn.
  static int DrawnCell(const std::string& sheet) {
    int cell = -1;
    for (const headless::Call& call : headless::CallsOf("Gfx_DrawRotated")) {
      const size_t at = call.text.find(sheet + ".png#");
      if (at != std::string::npos) cell = std::stoi(call.text.substr(at + sheet.size() + 5));
    }
    return cell;
  }
};

TEST_F(LoungePropsTest, TheRestRoomDoorIsLitOnlyWhileOpen) {
  Camera(2560, 1800, 1000, 1000);
  LoungeProps props;
  props.Setup(2560, 1800, 0);
  EXPECT_EQ(props.restX, 1000);
  EXPECT_EQ(props.gateX, 2100);
  EXPECT_EQ(props.machineY, 550);
  struct Case {
    bool open;
    int animTimer;
    int cell;
  };
  for (const Case c : {Case{false, 100, 11}, Case{true, 100, 4}, Case{true, 27, 10}, Case{true, 30, 1}}) {
    RestRoomOpen = c.open;
    props.animTimer = c.animTimer;
    headless::ClearCalls();
    props.DrawBack();
    EXPECT_EQ(DrawnCell("Lounge_RestGate"), c.cell) << c.open << " " << c.animTimer;
  }
  // Switched off and settled, the machine shows its last closing cell.
  EXPECT_EQ(DrawnCell("Lounge_UpdateMachine"), 11);
  props.FreeImages();
  EXPECT_EQ(headless::LiveImages(), 0);
}

TEST_F(LoungePropsTest, PropsStandAtTheirSpotsOnScreen) {
  Camera(2560, 1800, 2000, 680);
  LoungeProps props;
  props.Setup(2560, 1800, 0);
  headless::ClearCalls();
  props.DrawBack();
  props.DrawFront();
  bool sawGate = false;
  for (const headless::Call& call : headless::CallsOf("Gfx_DrawRotated")) {
    if (call.text.find("Lounge_Parts.png#0") == std::string::npos) continue;
    EXPECT_EQ(call.args[0], WorldToScreenX(2100));
    EXPECT_EQ(call.args[1], WorldToScreenY(620));
    sawGate = true;
  }
  EXPECT_TRUE(sawGate);
}

}  // namespace
