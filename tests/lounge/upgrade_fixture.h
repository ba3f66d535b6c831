// The update machine's pages on their own: a progress record at its new-game values, a
// display player as the lounge makes it, stand-in handles for the lounge's pictures,
// sounds and fonts, and the machine mode's fields as the lounge hands them over.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "chara/player.h"
#include "lounge/upgrade_menu.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

// Stand-in handles: the menu only passes them on, so the recorded calls name them.
namespace fake {
enum Sound : int { Cursor = 901, Decide2 = 902, Undecide = 903, Cant = 904 };
enum Font : int { Font30 = 730, Font20 = 720, Font15 = 715, Medium16 = 716 };
}  // namespace fake

// One piece of text drawn, with the tint it was drawn under.
struct DrawnText {
  int x;
  int y;
  std::string text;
  int font;
  bool grey;
};

class UpgradeMenuTest : public HeadlessTest {
 protected:
  enum Tab : int { Status = 0, Skill = 1, Perk = 2 };

  void SetUp() override;
  // Back to the new-game record, the lounge's display player, the first tab open at
  // depth 1, every key up and no calls recorded; tables of cases call it per case.
  void Fresh();

  MachineFrame Frame() {
    return {machineTab, machineDepth, openTimer, skillsOffered, perksOffered, player, images, sounds, fonts};
  }
  // One frame of the machine mode: the listed keys held (their counters grow), every
  // other key up, then the menu's update and the timer step.
  void Step(std::initializer_list<int> held = {});
  // A key pressed for one frame and released on the next.
  void Press(int key);
  void PressAll(std::initializer_list<int> keys);
  // Opens a tab's list at depth 2 on the given slot.
  void OpenList(int tab, int slot);

  // Sounds played since the last ClearCalls, in order.
  static std::vector<int> Sounds();
  // Draws the current page and returns its text, or its image draws.
  std::vector<DrawnText> DrawnTexts();
  std::vector<headless::Call> DrawnImages();
  // The text drawn at (x, y), or "" when none.
  std::string TextAt(int x, int y);

  int32_t machineTab = Status;
  int32_t machineDepth = 1;
  int32_t openTimer = 0;
  int32_t skillsOffered = 21;
  int32_t perksOffered = 28;
  Player player;
  UpgradePageImages images;
  UpgradeSounds sounds{fake::Cursor, fake::Decide2, fake::Undecide, fake::Cant};
  UpgradeFonts fonts{fake::Font30, fake::Font20, fake::Font15, fake::Medium16};
  UpgradeMenu menu;
};
