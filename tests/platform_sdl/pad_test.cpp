// Game controllers as the game reads them: buttons and stick as keys, dead zone,
// taps, hot-plug, two pads at once, and a pad sharing a key with the keyboard.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "app/keys.h"
#include "app/platform.h"
#include "platform/sdl/pad_map.h"
#include "platform/sdl/pads.h"
#include "platform/sdl/virtual_pad.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

using sdl_backend::DirectionFor;
using sdl_backend::DirectionKeys;
using sdl_backend::VirtualPad;

constexpr int kFull = 32767;

struct DirectionCase {
  const char* what;
  int x, y;
  DirectionKeys held;
  DirectionKeys expected;
};

TEST(PadDirections, QuadrantsArrowsDeadZoneAndBorders) {
  using namespace Key;
  const DirectionKeys none;
  const int in = sdl_backend::kStickPressFrom, out = sdl_backend::kStickReleaseBelow;
  const DirectionCase kCases[] = {
      {"up-left", -20000, -15000, none, {W, Left}},
      {"down-left", -15000, 20000, none, {A, Down}},
      {"down-right", 20000, 15000, none, {D, Right}},
      {"up-right", 15000, -20000, none, {R, Up}},
      {"at rest", 0, 0, none, none},
      {"just short of the press edge", in - 1, 0, none, none},
      {"on the press edge", in, 0, none, {-1, Right}},
      {"diagonal on the press edge", -in * 7 / 10, -in * 72 / 100, none, {W, Up}},
      {"held on the release edge", out, 0, {-1, Right}, {-1, Right}},
      {"held just inside the release edge", out - 1, 0, {-1, Right}, none},
      {"a D-pad arm alone is no diagonal", 0, -kFull, none, {-1, Up}},
      {"two D-pad arms are no arrow", -kFull, kFull, none, {A, -1}},
      {"a held diagonal stays on the border", 0, -kFull, {W, Up}, {W, Up}},
      {"a held arrow stays on the diagonal", kFull, kFull, {D, Down}, {D, Down}},
      {"a held diagonal stays a little past the border", 3000, -18000, {W, Up}, {W, Up}},
      {"and gives way further on", 4000, -18000, {W, Up}, {R, Up}},
      {"a held arrow stays up to 55 degrees", 10000, 14000, {D, Right}, {D, Right}},
      {"and gives way further on", 10000, 14500, {D, Right}, {D, Down}},
      {"the opposite way turns at once", 20000, 21000, {W, Up}, {D, Down}},
  };
  for (const DirectionCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DirectionFor(c.x, c.y, c.held), c.expected);
  }
}

// Pads read through SDL, each a virtual controller. With the dummy video driver no
// window has the focus, and SDL drops a background pad's presses unless told not to.
class PadTest : public SdlTest {
 protected:
  void SetUp() override {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    SdlTest::SetUp();
  }
  void TearDown() override {
    pads.clear();
    SdlTest::TearDown();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
  }

  VirtualPad& Plug() {
    pads.push_back(std::make_unique<VirtualPad>());
    EXPECT_TRUE(pads.back()->Plugged()) << SDL_GetError();
    SDL_PumpEvents();
    return *pads.back();
  }

  // One frame's keys, read as the game's loop reads them.
  static std::set<int> Frame() {
    Sys_ProcessMessages();
    return DownKeys();
  }

  std::vector<std::unique_ptr<VirtualPad>> pads;
};

TEST_F(PadTest, EachButtonHoldsItsKey) {
  const std::pair<SDL_GameControllerButton, int> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Enter},           {SDL_CONTROLLER_BUTTON_B, Key::Escape},
      {SDL_CONTROLLER_BUTTON_X, Key::E},               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::I},
      {SDL_CONTROLLER_BUTTON_Y, Key::O},               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::P},
      {SDL_CONTROLLER_BUTTON_START, Key::Escape},      {SDL_CONTROLLER_BUTTON_BACK, Key::Space},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
  };
  VirtualPad& pad = Plug();
  EXPECT_TRUE(Frame().empty());
  ASSERT_EQ(sdl_backend::OpenPadCount(), 1);
  for (const auto& [button, key] : kButtons) {
    SCOPED_TRACE(sdl_backend::PadButtonName(button));
    pad.SetButton(button, true);
    EXPECT_EQ(Frame(), std::set<int>{key});
    EXPECT_EQ(Frame(), std::set<int>{key});  // held, not just pressed
    pad.SetButton(button, false);
    EXPECT_TRUE(Frame().empty());
  }
  // Buttons the game has no use for hold nothing.
  pad.SetButton(SDL_CONTROLLER_BUTTON_GUIDE, true);
  pad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK, true);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(PadTest, StickAndDpadWalkByQuadrant) {
  // Plugged in with the stick already pushed: that counts from the first frame.
  VirtualPad& pad = Plug();
  pad.SetStick(-20000, -15000);
  SDL_PumpEvents();
  EXPECT_EQ(Frame(), (std::set<int>{Key::W, Key::Left}));
  pad.SetStick(0, 0);
  EXPECT_TRUE(Frame().empty());
  struct StickCase {
    int x, y;
    std::set<int> keys;
  };
  const StickCase kStick[] = {
      {-20000, 15000, {Key::A, Key::Left}}, {20000, 15000, {Key::D, Key::Right}},
      {20000, -15000, {Key::R, Key::Right}}, {0, -20000, {Key::Up}}, {0, 20000, {Key::Down}},
  };
  for (const StickCase& c : kStick) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    pad.SetStick(c.x, c.y);
    EXPECT_EQ(Frame(), c.keys);
    pad.SetStick(0, 0);
    EXPECT_TRUE(Frame().empty());
  }
  // Two arms of the D-pad make a diagonal; the arm pressed first keeps its arrow.
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(Frame(), (std::set<int>{Key::D, Key::Down}));
  // Stick and D-pad together: each holds its own keys.
  pad.SetStick(-20000, -15000);
  EXPECT_EQ(Frame(), (std::set<int>{Key::D, Key::Down, Key::W, Key::Left}));
}

TEST_F(PadTest, APressShorterThanAFrameCountsOnce) {
  VirtualPad& pad = Plug();
  Frame();
  pad.SetButton(SDL_CONTROLLER_BUTTON_X, true);
  SDL_PumpEvents();
  pad.SetButton(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_EQ(Frame(), std::set<int>{Key::E});
  EXPECT_TRUE(Frame().empty());
  // A flick of the stick out and back between two frames.
  pad.SetStick(-kFull, 0);
  SDL_PumpEvents();
  pad.SetStick(0, 0);
  EXPECT_EQ(Frame(), std::set<int>{Key::Left});
  EXPECT_TRUE(Frame().empty());
}

TEST_F(PadTest, AStickHeldAcrossFramesKeepsCounting) {
  VirtualPad& pad = Plug();
  pad.SetStick(15000, -20000);
  int counter = 0;
  std::vector<int> counters;
  for (int frame = 0; frame < 4; ++frame) {
    // Small wobbles inside the quadrant neither release nor press again.
    if (frame == 1) pad.SetStick(16000, -19000);
    if (frame == 3) pad.SetStick(100, 200);
    counter = Frame().count(Key::R) != 0 ? counter + 1 : 0;
    counters.push_back(counter);
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(PadTest, AKeyHeldByKeyboardAndPadStaysDownUntilBothLetGo) {
  VirtualPad& pad = Plug();
  for (const bool keyboardLetsGoFirst : {true, false}) {
    SCOPED_TRACE(keyboardLetsGoFirst ? "keyboard first" : "pad first");
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Frame(), std::set<int>{Key::Enter});
    if (keyboardLetsGoFirst) {
      PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    } else {
      pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    }
    EXPECT_EQ(Frame(), std::set<int>{Key::Enter});
    if (keyboardLetsGoFirst) {
      pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    } else {
      PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    }
    EXPECT_TRUE(Frame().empty());
  }
  // Start and East both mean Escape on one pad: releasing one leaves it held.
  pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
  pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(Frame(), std::set<int>{Key::Escape});
  pad.SetButton(SDL_CONTROLLER_BUTTON_START, false);
  EXPECT_EQ(Frame(), std::set<int>{Key::Escape});
}

TEST_F(PadTest, PadsComeAndGoWhileTheGameRuns) {
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(sdl_backend::OpenPadCount(), 0);
  VirtualPad& first = Plug();
  VirtualPad& second = Plug();
  Frame();
  EXPECT_EQ(sdl_backend::OpenPadCount(), 2);
  first.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  second.SetButton(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_EQ(Frame(), (std::set<int>{Key::Enter, Key::O}));
  // Pulled out with a button down: its key goes up, the other pad's stays.
  first.Unplug();
  EXPECT_EQ(Frame(), std::set<int>{Key::O});
  EXPECT_EQ(sdl_backend::OpenPadCount(), 1);
  second.SetButton(SDL_CONTROLLER_BUTTON_Y, false);
  EXPECT_TRUE(Frame().empty());
  // Plugged in again: a new pad, working at once.
  VirtualPad& again = Plug();
  again.SetButton(SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_EQ(Frame(), std::set<int>{Key::Space});
  EXPECT_EQ(sdl_backend::OpenPadCount(), 2);
}

// The controller layer stops with the platform and starts again with it.
TEST_F(PadTest, PadsWorkAgainAfterThePlatformRestarts) {
  Sys_End();
  ASSERT_EQ(Sys_Init(), 0);
  EXPECT_EQ(sdl_backend::OpenPadCount(), 0);
  VirtualPad& pad = Plug();
  pad.SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  EXPECT_EQ(Frame(), std::set<int>{Key::I});
}

// A joystick SDL knows no mapping for: two buttons and nothing else.
SDL_Joystick* PlugPlainJoystick() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.nbuttons = 2;
  desc.name = "Plain stick";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  return index >= 0 ? SDL_JoystickOpen(index) : nullptr;
}

// SDL_GAMECONTROLLERCONFIG turns an unknown joystick into a controller, with its buttons
// where the mapping says.
TEST_F(PadTest, ControllerConfigFromTheEnvironmentIsHonoured) {
  SDL_Joystick* plain = PlugPlainJoystick();
  ASSERT_NE(plain, nullptr) << SDL_GetError();
  Frame();
  EXPECT_EQ(sdl_backend::OpenPadCount(), 0);
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(plain), guid, sizeof guid);
  // Mappings name a device without the checksum of its name (characters 4 to 7).
  std::fill(guid + 4, guid + 8, '0');
  SDL_JoystickClose(plain);
  Sys_End();
  const std::string mapping = std::string(guid) + ",Plain stick,a:b1,b:b0,platform:Linux,";
  setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
  ASSERT_EQ(Sys_Init(), 0);
  plain = PlugPlainJoystick();
  ASSERT_NE(plain, nullptr) << SDL_GetError();
  Frame();
  SDL_JoystickSetVirtualButton(plain, 0, 1);  // mapped as the east button
  const std::set<int> down = Frame();
  const int pads = sdl_backend::OpenPadCount();
  SDL_JoystickClose(plain);
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  EXPECT_EQ(pads, 1);
  EXPECT_EQ(down, std::set<int>{Key::Escape});
}

// Rebound buttons feed their new actions' counters, on pads plugged in before and after
// the change; the waiting Keys page hears the button itself, and the pad counts as used.
TEST_F(PadTest, ReboundButtonsFeedTheirNewActions) {
  VirtualPad& before = Plug();
  EXPECT_TRUE(Frame().empty());
  Controls controls = DefaultControls();
  ASSERT_TRUE(BindPad(controls, Action::Dodge, PadButton::North));  // skill 2 gets West
  Sys_SetControls(controls);
  VirtualPad& after = Plug();
  EXPECT_TRUE(Frame().empty());
  int key = 0, button = 0;
  while (Sys_TakePress(&key, &button) != 0) {
  }
  for (VirtualPad* pad : {&before, &after}) {
    pad->SetButton(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(Frame(), std::set<int>{Key::E});
    EXPECT_EQ(Sys_PadUsedLast(), 1);
    ASSERT_EQ(Sys_TakePress(&key, &button), 1);
    EXPECT_EQ(button, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(key, -1);
    pad->SetButton(SDL_CONTROLLER_BUTTON_Y, false);
    pad->SetButton(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(Frame(), std::set<int>{Key::O});
    pad->SetButton(SDL_CONTROLLER_BUTTON_X, false);
    pad->SetButton(SDL_CONTROLLER_BUTTON_START, true);  // always pause
    EXPECT_EQ(Frame(), std::set<int>{Key::Escape});
    pad->SetButton(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(Frame().empty());
  }
  Sys_SetControls(DefaultControls());
}

class OffscreenPadTest : public PadTest {
 protected:
  void SetUp() override {
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    options.offscreen = true;
    SdlTest::SetUp();
  }
};

// Replays run off screen, where no window has the focus, on the pad they plug in.
TEST_F(OffscreenPadTest, AVirtualPadWorksWithoutAnyFocus) {
  VirtualPad& pad = Plug();
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Frame(), std::set<int>{Key::Enter});
}

}  // namespace
