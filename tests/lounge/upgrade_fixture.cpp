/*
 * Drives UpgradeMenu one frame at a time with no window, using the machine state that
 * UpgradeMenuTest holds itself. SetUp gives each menu picture its own handle so every draw call
 * names the picture it used. Fresh resets the progress, the menu, the tab, depth and timer, the
 * key counters and a player with base stats. Step turns a set of held keys into KeyCounter values,
 * runs one Update and advances openTimer; Press, PressAll and OpenList are built on Step.
 * DrawnTexts, DrawnImages and TextAt clear the call log, draw one frame and read the log back.
 */
#include "tests/lounge/upgrade_fixture.h"

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"

void UpgradeMenuTest::SetUp() {
  HeadlessTest::SetUp();
  Fresh();
  // Distinct numbers per picture, so each draw names the picture it used.
  int handle = 501;
  // The handles run from 501 to 516 in the listed order, so each of the sixteen pictures has one
  // number.
  for (int32_t* image :
       {&images.statusTextbox, &images.statusMarker, &images.skillTextbox, &images.skillMarker,
        &images.skillTextbox2, &images.skillMarker2, &images.skillArrowUp, &images.skillArrowDown,
        &images.perkBody, &images.perkBody2, &images.perkTextbox, &images.perkTextbox2, &images.perkMarker,
        &images.perkMarker2, &images.perkArrowUp, &images.perkArrowDown}) {
    *image = handle++;
  }
}

void UpgradeMenuTest::Fresh() {
  ResetProgress();
  menu = UpgradeMenu{};
  machineTab = Status;
  machineDepth = 1;
  openTimer = 0;
  for (int32_t& counter : KeyCounter) counter = 0;
  headless::ClearCalls();
  // The lounge's player on a new game: the base stats, no skills, no perks.
  player.maxHp = player.hp = PlayerBaseStats.maxHp;
  player.maxSp = player.sp = PlayerBaseStats.maxSp;
  player.attackPower = PlayerBaseStats.attack;
  player.walkSpeed = PlayerBaseStats.speed;
  for (int& slot : player.skillSlots) slot = 0;
}

void UpgradeMenuTest::Step(std::initializer_list<int> held) {
  bool down[256] = {};
  for (int key : held) down[key] = true;
  // A held key's counter grows by one each step and any other key drops to 0. A key held for three
  // steps reads 1, 2, 3, so code that acts on a counter of 1 sees one press.
  for (int key = 0; key < 256; ++key) KeyCounter[key] = down[key] ? KeyCounter[key] + 1 : 0;
  MachineFrame frame = Frame();
  menu.Update(frame);
  ++openTimer;
}

// One held step and one empty step, so the counter is back at 0 before the next key and two
// presses of the same key count as two presses.
void UpgradeMenuTest::Press(int key) {
  Step({key});
  Step();
}

void UpgradeMenuTest::PressAll(std::initializer_list<int> keys) {
  for (int key : keys) Press(key);
}

void UpgradeMenuTest::OpenList(int tab, int slot) {
  machineTab = tab;
  machineDepth = 1;
  // Down moves the row from the top, then Enter opens that list, which must leave depth 2 with the
  // same row chosen. The log is cleared so later checks see only what comes after the list opened.
  for (int i = 0; i < slot; ++i) Press(Key::Down);
  Press(Key::Enter);
  EXPECT_EQ(machineDepth, 2);
  EXPECT_EQ(menu.machineRow, slot);
  headless::ClearCalls();
}

std::vector<int> UpgradeMenuTest::Sounds() {
  std::vector<int> played;
  for (const headless::Call& call : headless::CallsOf("Snd_Play")) {
    EXPECT_EQ(call.args[1], 1);  // once, from the start
    EXPECT_EQ(call.args[2], 1);
    played.push_back(static_cast<int>(call.args[0]));
  }
  return played;
}

std::vector<DrawnText> UpgradeMenuTest::DrawnTexts() {
  headless::ClearCalls();
  menu.Draw(Frame());
  std::vector<DrawnText> texts;
  bool grey = false;
  for (const headless::Call& call : headless::Calls()) {
    // The tint carries over from call to call: each text counts as grey if the last tint before it
    // was 200, 200, 200, and as white after any other tint.
    if (call.op == "Gfx_SetTint") grey = call.args == std::vector<double>{200, 200, 200};
    if (call.op != "Font_Draw" && call.op != "Font_DrawFormat") continue;
    // Every word of the menu is written white; grey comes from the tint alone.
    EXPECT_EQ(call.args[2], Gfx_Color(255, 255, 255)) << call.text;
    texts.push_back({static_cast<int>(call.args[0]), static_cast<int>(call.args[1]), call.text,
                     static_cast<int>(call.args[3]), grey});
  }
  // The tint is back to white once the page is drawn.
  EXPECT_FALSE(grey);
  return texts;
}

std::vector<headless::Call> UpgradeMenuTest::DrawnImages() {
  headless::ClearCalls();
  menu.Draw(Frame());
  return headless::CallsOf("Gfx_Draw");
}

std::string UpgradeMenuTest::TextAt(int x, int y) {
  for (const DrawnText& text : DrawnTexts()) {
    // Returns the first text drawn at exactly x and y, or an empty string if none is drawn there.
    if (text.x == x && text.y == y) return text.text;
  }
  return "";
}
