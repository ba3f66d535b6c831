// The keyboard as the game reads it: key numbers, short taps, auto-repeat, focus.
#include <SDL.h>

#include <set>

#include "app/keys.h"
#include "app/platform.h"
#include "platform/sdl/key_map.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

// Pairs the SDL scancode that is pushed with the game key number that DownKeys must then report.
struct KeyCase {
  SDL_Scancode scancode;
  int key;
};

// Each key is pressed and released on its own, so the down set must hold exactly that one number
// and then be empty again, before the next case starts.
TEST_F(SdlTest, PhysicalKeysReadAsTheirGameNumbers) {
  constexpr KeyCase kCases[] = {
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_LALT, Key::LeftAlt},
      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_D, Key::D},
      {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_E, Key::E},           {SDL_SCANCODE_I, Key::I},
      {SDL_SCANCODE_O, Key::O},           {SDL_SCANCODE_P, Key::P},           {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
  };
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.key);
    PushKey(SDL_KEYDOWN, c.scancode);
    Sys_ProcessMessages();
    EXPECT_EQ(DownKeys(), std::set<int>{c.key});
    PushKey(SDL_KEYUP, c.scancode);
    Sys_ProcessMessages();
    EXPECT_TRUE(DownKeys().empty());
  }
}

// insert().second is false for a number or scancode already seen, so any duplicate in the table
// fails here; both lookups must also give back the entry's own number.
TEST_F(SdlTest, KeyTableHasOneNumberPerKeyAndNamesThatRoundTrip) {
  std::set<int> numbers;
  std::set<int> scancodes;
  for (auto* e = sdl_backend::KeyTableBegin(); e != sdl_backend::KeyTableEnd(); ++e) {
    SCOPED_TRACE(e->name);
    EXPECT_TRUE(numbers.insert(e->key).second);
    EXPECT_TRUE(scancodes.insert(e->scancode).second);
    EXPECT_EQ(sdl_backend::KeyNumberFor(e->scancode), e->key);
    EXPECT_EQ(sdl_backend::KeyNumberByName(e->name), e->key);
  }
  EXPECT_GE(numbers.size(), 104u);  // a full-size keyboard
  EXPECT_EQ(sdl_backend::KeyNumberByName("enter"), Key::Enter);
  // Names may be hex numbers: "0x1C" reads as Enter's number, while "1" is the name of the digit
  // key (0x02); "0x100" gives no key.
  EXPECT_EQ(sdl_backend::KeyNumberByName("0x1C"), Key::Enter);
  EXPECT_EQ(sdl_backend::KeyNumberByName("1"), 0x02);  // the digit key, not key number 1
  EXPECT_EQ(sdl_backend::KeyNumberByName("0x100"), std::nullopt);
  EXPECT_EQ(sdl_backend::KeyNumberByName("Nope"), std::nullopt);
  // Scancode lookup signals an unknown key with -1, unlike name lookup, which returns an empty
  // optional.
  EXPECT_EQ(sdl_backend::KeyNumberFor(SDL_SCANCODE_UNKNOWN), -1);
}

// Down and up both arrive before a single frame: the key still reads down for that frame and is up
// on the next.
TEST_F(SdlTest, ATapBetweenTwoFramesIsDownForOneFrame) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  Sys_ProcessMessages();
  EXPECT_EQ(DownKeys(), std::set<int>{Key::Enter});
  Sys_ProcessMessages();
  EXPECT_TRUE(DownKeys().empty());
  EXPECT_EQ(Sys_TakeFocusLoss(), 0);  // a tap is not a focus loss
}

TEST_F(SdlTest, AutoRepeatNeitherRestartsNorRevivesAKey) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Sys_ProcessMessages();
  EXPECT_EQ(DownKeys(), std::set<int>{Key::Space});
  // A third argument of 1 marks the event as an auto-repeat; it keeps the key down without a fresh
  // press.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);
  Sys_ProcessMessages();
  EXPECT_EQ(DownKeys(), std::set<int>{Key::Space});
  PushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);  // a late repeat after the release
  Sys_ProcessMessages();
  // The release wins even though a repeat follows it in the same batch.
  EXPECT_TRUE(DownKeys().empty());

  // The loop's counter therefore climbs 1, 2, 3 through repeats and drops to 0.
  int counter = 0;
  std::vector<int> counters;
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 1 || frame == 2) PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
    if (frame == 3) PushKey(SDL_KEYUP, SDL_SCANCODE_A);
    Sys_ProcessMessages();
    // Frame 0 is the press and frames 1 and 2 are repeats, giving 1, 2, 3; the release in frame 3
    // resets the counter to 0.
    counter = DownKeys().count(Key::A) != 0 ? counter + 1 : 0;
    counters.push_back(counter);
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 0}));
}

// Sys_TakeFocusLoss consumes the report, so it is 1 right after the loss and 0 on the next call.
TEST_F(SdlTest, LosingTheFocusReleasesHeldKeysAndIsReportedOnce) {
  EXPECT_EQ(Sys_TakeFocusLoss(), 0);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT);
  Sys_ProcessMessages();
  EXPECT_EQ(DownKeys(), std::set<int>{Key::LeftAlt});
  // Zero-initialised; only the type and window sub-event are filled in.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  Sys_ProcessMessages();
  EXPECT_TRUE(DownKeys().empty());
  EXPECT_EQ(Sys_TakeFocusLoss(), 1);
  EXPECT_EQ(Sys_TakeFocusLoss(), 0);
}

// Sys_ProcessMessages returns 0 while running and nonzero once SDL_QUIT is seen; Sys_Present then
// also returns nonzero.
TEST_F(SdlTest, ClosingTheWindowStopsTheLoop) {
  EXPECT_EQ(Sys_ProcessMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(Sys_ProcessMessages(), 0);
  EXPECT_NE(Sys_Present(), 0);
}

class OffscreenKeysTest : public SdlTest {
 protected:
  // Offscreen is set before SdlTest::SetUp runs, so the fixture starts in that mode.
  void SetUp() override {
    options.offscreen = true;
    SdlTest::SetUp();
  }
};

// Off screen the pushed Enter is ignored and only the scripted Escape counts; reading twice gives
// the same set, and clearing the scripted key empties it with no message processing in between.
TEST_F(OffscreenKeysTest, OnlyScriptedKeysCount) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  sdl_backend::SetScriptedKey(Key::Escape, true);
  Sys_ProcessMessages();
  EXPECT_EQ(DownKeys(), std::set<int>{Key::Escape});
  EXPECT_EQ(DownKeys(), std::set<int>{Key::Escape});
  sdl_backend::SetScriptedKey(Key::Escape, false);
  EXPECT_TRUE(DownKeys().empty());
}

}  // namespace
