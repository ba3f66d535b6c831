/*
 * Exercises MainLoop against the headless platform and a probe scene factory: start-up order, key
 * counters, the Alt+Enter window switch, quitting and frame pacing. Tests either call Startup and
 * then RunIteration once per frame, or run GameMain to its exit status. The probe journal logs
 * each scene call and headless logs each platform call, so expected order is compared as plain
 * string lists. Globals such as Settings, KeyCounter, WindowModeChangePending and QuitRequested
 * are read and set directly between frames.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keys.h"
#include "app/platform.h"
#include "app/settings.h"
#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/probe_scene.h"

namespace {

using Journal = std::vector<std::string>;
using Frames = std::vector<std::vector<int>>;

class MainLoopTest : public HeadlessTest {
 protected:
  // Both logs are cleared after start-up so that later expectations see only what the frames
  // themselves did.
  void Start() {
    ASSERT_TRUE(loop.Startup(probes.Factory()));
    probes.entries.clear();
    headless::ClearCalls();
  }
  // Each Sys_SetWindowed call counts as one switch, whichever mode it goes to.
  int WindowSwitches() { return static_cast<int>(headless::CallsOf("Sys_SetWindowed").size()); }

  ProbeJournal probes;  // outlives the loop, whose scenes write into it until destroyed
  MainLoop loop;
};

// With no settings file, start-up writes the defaults: the first byte holds the BGM volume (0x32,
// i.e. 50) and byte 4, the window mode, is zero, so the game opens full screen.
TEST_F(MainLoopTest, FirstStartWritesDefaultSettingsAndOpensFullScreen) {
  Start();
  EXPECT_EQ(ReadBytes("Save/system.dat"), (std::vector<uint8_t>{0x32, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(headless::Windowed());
  EXPECT_EQ(Settings.bgmVolume, 50);
}

// Each start-up call as "op args text", so the order and every argument are checked at once.
std::string Describe(const headless::Call& call) {
  std::string out = call.op;
  for (double arg : call.args) out += " " + std::to_string(static_cast<int>(arg));
  if (!call.text.empty()) out += " " + call.text;
  return out;
}

// Byte 4 is the window mode, so the expected Sys_SetWindowed argument of 1 shows that the stored
// value is used.
TEST_F(MainLoopTest, StartupRunsThePlatformSetUpInOrderWithItsArguments) {
  WriteBytes("Save/system.dat", {50, 0, 0, 0, 7, 0, 0, 0});  // any non-zero byte means windowed
  ASSERT_TRUE(loop.Startup(probes.Factory()));
  std::vector<std::string> calls;
  for (const auto& call : headless::Calls()) calls.push_back(Describe(call));
  const std::vector<std::string> expected = {
      "Sys_SetLogging 0",
      "Sys_SetWindowTitle Tiva_Demo",
      "Sys_SetWindowIcon 100",
      "Sys_UseArchives 1",
      "Sys_SetArchiveExtension yrz",
      "Sys_SetScreenMode 1280 720 16 60",
      "Sys_SetWindowed 1",
      "Sys_Init",
      "Gfx_SetTarget " + std::to_string(GFX_SCREEN_BACK),
      "Sys_RegisterFontFile Font/mplus-1c-black.ttf",
      "Sys_RegisterFontFile Font/mplus-1c-medium.ttf"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(probes.entries, (Journal{"0#0.construct", "0#0.initialise"}));
}

// A result of 0 counts as a failed registration; each failing file gets its own box, start-up
// still succeeds and frames still run.
TEST_F(MainLoopTest, FontRegistrationFailureShowsOneMessagePerFileAndGoesOn) {
  headless::SetFontRegistrationResult(0);
  Start();
  const auto boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  // The game's own words first, then an English line naming the file.
  EXPECT_EQ(boxes[0].rfind("読み込み失敗\n", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find("Could not load the font file Font/mplus-1c-black.ttf"), std::string::npos);
  EXPECT_NE(boxes[1].find("Font/mplus-1c-medium.ttf"), std::string::npos);
  EXPECT_EQ(loop.RunIteration(), MainLoop::Result::Continue);
}

// The window switch comes before Sys_Init in start-up, so its failure stops GameMain with 1 before
// Sys_Init or any scene.
TEST_F(MainLoopTest, PlatformFailureAtStartupEndsWithAFailureStatusBeforeAnythingIsCreated) {
  headless::SetFailWindowedSwitch(true);
  EXPECT_EQ(GameMain(probes.Factory()), 1);
  EXPECT_TRUE(headless::CallsOf("Sys_Init").empty());
  EXPECT_TRUE(probes.entries.empty());
}

// A counter rises by one for each consecutive held frame and drops to 0 on the first frame without
// the key.
TEST_F(MainLoopTest, KeyCountersCountConsecutiveFramesAndResetOnRelease) {
  Start();
  headless::ScriptKeys({{Key::Up}, {Key::Up}, {Key::Up, Key::Down}, {}, {Key::Up}});
  std::vector<int> up, down;
  for (int i = 0; i < 5; ++i) {
    loop.RunIteration();
    up.push_back(KeyCounter[Key::Up]);
    down.push_back(KeyCounter[Key::Down]);
  }
  EXPECT_EQ(up, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(down, (std::vector<int>{0, 0, 1, 0, 0}));
}

struct AltEnterCase {
  const char* name;
  Frames frames;
  int switches;
};

// In these cases a switch happens only on a frame where one of Enter and an Alt key is newly down
// while the other was already held. Pressing both in the same frame does not switch. Starting full
// screen, an odd count leaves Settings.windowed at 1.
TEST_F(MainLoopTest, AltEnterCombination) {
  const int E = Key::Enter, L = Key::LeftAlt, R = Key::RightAlt;
  const std::vector<AltEnterCase> cases = {
      {"both pressed in one frame", {{E, L}, {E, L}, {E, L}}, 0},
      {"Enter pressed while left Alt held", {{L}, {L, E}, {L, E}}, 1},
      {"Enter pressed while right Alt held", {{R}, {R, E}}, 1},
      {"each new press of Enter switches again", {{L}, {L, E}, {L}, {L, E}}, 2},
      {"Alt pressed while Enter held", {{E}, {E, L}, {E, L}}, 1},
      {"Enter alone", {{E}, {E}, {}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a reset platform, no settings file, zeroed counters and its own loop, so it
    // starts full screen with no key history.
    headless::Reset();
    std::filesystem::remove("Save/system.dat");
    for (auto& k : KeyCounter) k = 0;
    MainLoop fresh;
    ASSERT_TRUE(fresh.Startup(probes.Factory()));
    headless::ClearCalls();
    headless::ScriptKeys(c.frames);
    for (size_t i = 0; i < c.frames.size(); ++i) fresh.RunIteration();
    EXPECT_EQ(WindowSwitches(), c.switches);
    EXPECT_EQ(Settings.windowed, c.switches % 2);
    fresh.Shutdown();
  }
}

// On the switch frame the loop only reloads the scene, goes windowed, clears the pending flag and
// saves settings, returning Continue without update, draw or sleep.
TEST_F(MainLoopTest, SwitchFrameReloadsWritesSettingsAndSkipsUpdateDrawAndSleep) {
  Start();
  headless::ScriptKeys({{Key::LeftAlt}, {Key::LeftAlt, Key::Enter}, {}});
  loop.RunIteration();
  probes.entries.clear();
  headless::ClearCalls();
  EXPECT_EQ(loop.RunIteration(), MainLoop::Result::Continue);
  EXPECT_EQ(probes.entries, (Journal{"0#0.reload"}));
  EXPECT_TRUE(headless::CallsOf("Sys_SleepUntil").empty());
  EXPECT_TRUE(headless::Windowed());
  EXPECT_FALSE(WindowModeChangePending);
  EXPECT_EQ(ReadBytes("Save/system.dat")[4], 1);
  probes.entries.clear();
  loop.RunIteration();
  EXPECT_EQ(probes.entries, (Journal{"0#0.update", "0#0.draw"}));
}

// A switch requested during a scene's update is carried out at the start of the next frame.
TEST_F(MainLoopTest, PendingChangeFromAScenesUpdateIsCarriedOutNextFrame) {
  Start();
  probes.onUpdate = [](ISceneChanger*) {
    Settings.windowed = 1;
    WindowModeChangePending = true;
  };
  loop.RunIteration();
  EXPECT_EQ(WindowSwitches(), 0);
  probes.onUpdate = nullptr;
  loop.RunIteration();
  EXPECT_EQ(WindowSwitches(), 1);
  EXPECT_TRUE(headless::Windowed());
}

TEST_F(MainLoopTest, FailedSwitchInsideTheLoopEndsWithoutShutdown) {
  // Start-up's own switch succeeds; the one the scene asks for fails.
  probes.onUpdate = [](ISceneChanger*) {
    WindowModeChangePending = true;
    headless::SetFailWindowedSwitch(true);
  };
  // The switch fails in the second frame, so GameMain returns 1 instead of 0.
  EXPECT_EQ(GameMain(probes.Factory()), 1);
  // One whole frame ran before the switch failed; then the scene is only destroyed.
  EXPECT_EQ(probes.entries, (Journal{"0#0.construct", "0#0.initialise", "0#0.update", "0#0.draw", "0#0.destroy"}));
  for (const auto& entry : probes.entries) EXPECT_EQ(entry.find("finalise"), std::string::npos);
  EXPECT_TRUE(headless::CallsOf("Sys_End").empty());
}

TEST_F(MainLoopTest, QuitRequestedEndsAfterTheDrawBeforeTheSleep) {
  Start();
  probes.onUpdate = [](ISceneChanger*) { QuitRequested = true; };
  EXPECT_EQ(loop.RunIteration(), MainLoop::Result::Quit);
  EXPECT_EQ(probes.entries, (Journal{"0#0.update", "0#0.draw"}));
  EXPECT_TRUE(headless::CallsOf("Sys_SleepUntil").empty());
}

// After a close request GameMain returns 0. Finalise is the second-to-last journal entry, and
// teardown frees images, sounds and fonts before Sys_End.
TEST_F(MainLoopTest, ClosingTheWindowFinalisesTheSceneBeforeThePlatformEnds) {
  probes.onUpdate = [](ISceneChanger*) { headless::RequestClose(); };
  EXPECT_EQ(GameMain(probes.Factory()), 0);
  ASSERT_GE(probes.entries.size(), 2u);
  EXPECT_EQ(probes.entries[probes.entries.size() - 2], "0#0.finalise");
  std::vector<std::string> tail;
  for (const auto& call : headless::Calls()) tail.push_back(call.op);
  ASSERT_GE(tail.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(tail.end() - 4, tail.end()),
            (std::vector<std::string>{"Gfx_FreeAllImages", "Snd_FreeAll", "Font_FreeAll", "Sys_End"}));
  EXPECT_FALSE(headless::Initialised());  // the platform really ended
}

// The target each frame sleeps until, 0 for none.
int SleptUntil() {
  const auto s = headless::CallsOf("Sys_SleepUntil");
  return s.empty() ? 0 : static_cast<int>(s[0].args[0]);
}

// Frame n of a block sleeps until the block start plus n*1000/60, rounded down. From 1000 ms this
// gives 1016, 1033, 1050 and 1066, whatever 0, 3, 6 or 9 ms of work each frame adds.
TEST_F(MainLoopTest, PacingSleepsToAbsoluteTargetsWithinABlockOf60Frames) {
  headless::SetNowMs(1000);
  Start();
  std::vector<int> targets;
  for (int i = 0; i < 4; ++i) {
    headless::ClearCalls();
    // However long the frame's work took, the sleep still ends on the frame's target.
    probes.onUpdate = [i](ISceneChanger*) { headless::AdvanceMs(i * 3); };
    loop.RunIteration();
    targets.push_back(SleptUntil());
  }
  EXPECT_EQ(targets, (std::vector<int>{1016, 1033, 1050, 1066}));
  EXPECT_TRUE(headless::CallsOf("Sys_Sleep").empty());
}

TEST_F(MainLoopTest, OverrunFramesCatchUpAndANewBlockDropsTheLateness) {
  headless::SetNowMs(0);
  Start();
  // Frame 1 takes 40 ms: no sleep, frame 2 (target 33) is still late, frame 3 sleeps to 50.
  probes.onUpdate = [](ISceneChanger*) { headless::AdvanceMs(40); };
  loop.RunIteration();
  probes.onUpdate = nullptr;
  std::vector<int> now;
  for (int i = 0; i < 2; ++i) {
    loop.RunIteration();
    now.push_back(Sys_NowMs());
  }
  EXPECT_EQ(now, (std::vector<int>{40, 50}));
  // These 57 calls run frames 4 to 60, which completes the first block at start + 1000 ms.
  for (int i = 3; i < 60; ++i) loop.RunIteration();
  EXPECT_EQ(Sys_NowMs(), 1000);
  // Frame 61 starts a new block from the current time, however late the old one ended.
  headless::AdvanceMs(500);
  headless::ClearCalls();
  loop.RunIteration();
  EXPECT_EQ(SleptUntil(), 1516);
  EXPECT_EQ(Sys_NowMs(), 1516);
}

}  // namespace
