// The replay script format: actions per frame, taps, comments and every mistake, and
// what tiva --record writes in it.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/settings.h"
#include "app/text.h"
#include "platform/sdl/replay_recorder.h"
#include "platform/sdl/replay_script.h"

namespace {

using Kind = replay::Event::Kind;

// Parse reads from a stream, so the text is wrapped in one here; tests that do not look at the
// message leave error null.
std::optional<replay::Script> ParseText(const std::string& text, std::string* error = nullptr) {
  std::istringstream in(text);
  return replay::Parse(in, error);
}

// The lines are out of frame order on purpose: the tap at 10 must come out first. Five action
// lines give six events, because a tap becomes a Down at its frame and an Up one frame later.
// Blank lines, whole-line comments and a trailing "# hold" give none. "0x1C" names the key by its
// number rather than by name.
TEST(ReplayScript, ReadsActionsInFrameOrder) {
  const auto script = ParseText(
      "# title, then the options\n"
      "\n"
      "30 down Enter   # hold\n"
      "10 tap up\n"
      "45 up 0x1C\n"
      "45 shot out/options.png\n"
      "60 end\n");
  ASSERT_TRUE(script);
  ASSERT_EQ(script->events.size(), 6u);
  const auto& e = script->events;
  EXPECT_EQ(e[0].frame, 10);
  EXPECT_EQ(e[0].kind, Kind::Down);
  EXPECT_EQ(e[0].key, Key::Up);
  // Tap at 10 traced: Down at 10, Up at 10 + 1 = 11.
  EXPECT_EQ(e[1].frame, 11);  // a tap lasts one frame
  EXPECT_EQ(e[1].kind, Kind::Up);
  EXPECT_EQ(e[2].frame, 30);
  EXPECT_EQ(e[2].key, Key::Enter);
  EXPECT_EQ(e[3].kind, Kind::Up);
  // Frame 45 holds the Up read from "0x1C" and then the shot, in the order the file gives them.
  EXPECT_EQ(e[4].kind, Kind::Shot);  // same frame: file order is kept
  EXPECT_EQ(e[4].file, "out/options.png");
  EXPECT_EQ(e[5].kind, Kind::End);
  EXPECT_EQ(script->lastFrame, 60);
}

// With no end line, lastFrame is the frame of the last event. The tap at 90 releases at 91, so 91
// rather than 90. An empty script has no events and gives 0.
TEST(ReplayScript, WithoutAnEndTheLastActionEndsTheRun) {
  const auto script = ParseText("5 shot a.png\n90 tap Escape\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->lastFrame, 91);
  EXPECT_EQ(ParseText("")->lastFrame, 0);
}

TEST(ReplayScript, RejectsMistakesNamingTheLine) {
  const std::pair<const char*, const char*> kBad[] = {
      {"x down Enter\n", "line 1"},
      {"-3 down Enter\n", "line 1"},
      {"3\n", "line 1"},
      {"1 tap Enter\n2 down Nokey\n", "line 2"},
      {"1 press Enter\n", "line 1"},
      {"1 shot\n", "line 1"},
      {"1 end now\n", "line 1"},
      {"1 down Enter Space\n", "line 1"},
      {"5 end\n9 shot late.png\n", "after the end"},
  };
  // Each case gets a fresh error string, so a message left over from an earlier case cannot
  // satisfy the check.
  for (const auto& [text, where] : kBad) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << text << " gave: " << error;
  }
}

// "pad tap south" becomes a PadDown of SDL's A button at 3 and its PadUp at 4. The stick line is
// one event carrying x and y. That makes five events from four lines.
TEST(ReplayScript, ReadsPadButtonsAndTheStick) {
  const auto script = ParseText(
      "3 pad tap south\n"
      "4 pad down DpadLeft\n"
      "5 pad stick -32768 32767\n"
      "6 pad up DpadLeft\n");
  ASSERT_TRUE(script);
  const auto& e = script->events;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].kind, Kind::PadDown);
  EXPECT_EQ(e[0].key, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(e[1].kind, Kind::PadUp);  // the tap's release
  EXPECT_EQ(e[1].frame, 4);
  EXPECT_EQ(e[2].key, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(e[3].kind, Kind::Stick);
  EXPECT_EQ(e[3].x, -32768);
  EXPECT_EQ(e[3].y, 32767);
  EXPECT_EQ(e[4].kind, Kind::PadUp);
  EXPECT_EQ(script->lastFrame, 6);

  // Refused here are: a missing or unknown pad verb, a keyboard key after pad, a button or axis
  // missing, too few or too many stick values, 32768 just past a stick axis's range, and a pad
  // button name used without "pad".
  const char* kBad[] = {"1 pad\n",           "1 pad push South\n",     "1 pad down Enter\n",
                        "1 pad tap\n",       "1 pad stick 5\n",        "1 pad stick 0 32768\n",
                        "1 pad stick x 0\n", "1 pad stick 0 0 0\n",    "1 down South\n"};
  for (const char* text : kBad) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << text << " gave: " << error;
  }
}

// Frame numbers near the largest int overflowed the tap's release frame and the run's
// clock; they are refused, while the last reachable frame still works with a tap.
TEST(ReplayScript, FramesTheRunCannotReachAreRefused) {
  // A tap's release lands one frame after the tap. So a tap at kLastReachableFrame releases at
  // kLastReachableFrame + 1, which is accepted. A shot placed at that later frame itself is
  // refused.
  const std::string last = std::to_string(replay::kLastReachableFrame);
  const std::string beyond = std::to_string(replay::kLastReachableFrame + 1);
  const char* kUnreachable[] = {"2147483647 tap Enter\n", "2147483646 down Enter\n", "3000000 end\n"};
  for (const char* text : kUnreachable) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find("beyond the last frame"), std::string::npos) << text << " gave: " << error;
  }
  std::string error;
  EXPECT_FALSE(ParseText(beyond + " shot a.png\n", &error));
  const auto script = ParseText(last + " tap Enter\n", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->events.back().frame, replay::kLastReachableFrame + 1);
  // Later than any int: not a frame number at all.
  EXPECT_FALSE(ParseText("99999999999 end\n", &error));
}

// seed, settings and lang describe how the run started and add no events. "focus lost" is a timed
// action like a key. 4000000000 is read although it exceeds a signed int. Each of these stays
// empty when its line is absent.
TEST(ReplayScript, ReadsWhatARecordedRunStartedFromAndItsFocusLosses) {
  const auto script = ParseText(
      "# tiva 1.0 --record\n"
      "seed 4000000000\n"
      "settings 32 00 00 00 01 FF 00 00\n"
      "lang en\n"
      "12 focus lost\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->language, "en");
  EXPECT_EQ(script->seed, 4000000000u);
  EXPECT_EQ(script->settings, (std::array<uint8_t, 8>{0x32, 0, 0, 0, 1, 0xFF, 0, 0}));
  ASSERT_EQ(script->events.size(), 1u);
  EXPECT_EQ(script->events[0].kind, Kind::FocusLost);
  EXPECT_EQ(script->events[0].frame, 12);
  EXPECT_FALSE(ParseText("1 end\n")->seed);
  EXPECT_FALSE(ParseText("1 end\n")->settings);
  EXPECT_FALSE(ParseText("1 end\n")->language);

  // Refused here are: a value that is missing, extra or out of range (seed 0, seed 2^32, a byte of
  // 100 hex), a value that is not hex, a language that is not accepted, and any of these lines
  // given twice.
  const char* kBad[] = {"seed\n",        "seed 0\n",         "seed 4294967296\n",       "seed 5 6\n",
                        "seed -1\n",     "seed 1\nseed 2\n", "settings 32 00\n",        "settings 1 2 3 4 5 6 7 100\n",
                        "settings 1 2 3 4 5 6 7 zz\n", "settings 0 0 0 0 0 0 0 0\nsettings 0 0 0 0 0 0 0 0\n",
                        "3 focus\n",     "3 focus found\n", "lang\n", "lang xx\n", "lang en ja\n",
                        "lang en\nlang ja\n"};
  for (const char* text : kBad) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find("line "), std::string::npos) << text << " gave: " << error;
  }
}

// A run that began with a save on disk names the record its title offered.
TEST(ReplayScript, ReadsTheRecordARecordedRunCouldContinue) {
  // Builds a continue line of count values: count - 1 decimal digits cycling 0 to 9, then `last`.
  // For count 124, value 13 is 13 % 10 = 3, and value 123 is "Fe", read as 0xFE.
  auto hexLine = [](size_t count, const char* last) {
    std::string line = "continue";
    for (size_t i = 0; i + 1 < count; ++i) line += " " + std::to_string(i % 10);
    return line + " " + last + "\n";
  };
  const auto script = ParseText("seed 3\n" + hexLine(124, "Fe") + "1 end\n");
  ASSERT_TRUE(script);
  ASSERT_TRUE(script->resume);
  EXPECT_EQ((*script->resume)[0], 0);
  EXPECT_EQ((*script->resume)[13], 3);
  EXPECT_EQ((*script->resume)[123], 0xFE);
  EXPECT_FALSE(ParseText("1 end\n")->resume);

  // Refused here are: 123 or 125 values instead of 124, a value that is not hex, a value over one
  // byte, and the line given twice.
  const std::string kBad[] = {hexLine(123, "00"), hexLine(125, "00"), hexLine(124, "zz"), hexLine(124, "100"),
                              hexLine(124, "00") + hexLine(124, "00")};
  for (const std::string& text : kBad) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find("line "), std::string::npos) << error;
  }
}

// What the recorder writes, read back by the parser and replayed key by key, gives the
// game the very key bytes and focus losses it had, frame for frame.
TEST(ReplayRecorder, ARecordedRunReadsBackAsTheSameFrames) {
  // mkdtemp replaces the Xs in place, so `folder` becomes the real name used for cleanup.
  char folder[] = "/tmp/tiva-record-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/run.replay";
  // The global Settings is reset and then changed, so the settings line is later compared with
  // EncodeSettings of these values.
  Settings = SystemSettings{};
  Settings.bgmVolume = 70;
  Settings.chapterUnlocked = 1;

  // Frames of keys down; 0xFF has no name in the table and goes by its number.
  const std::vector<std::vector<int>> frames = {
      {}, {Key::Enter}, {Key::Enter, Key::Down}, {}, {}, {0xFF, Key::Escape}, {Key::Escape}, {}};
  const std::vector<int> focusLostAt = {3, 6};
  replay::Recorder recorder;
  std::string error;
  // The language at Open is what the file records. Switching to "ja" afterwards must not change
  // the "en" read back.
  ASSERT_TRUE(SetLanguage("en"));
  ASSERT_TRUE(recorder.Open(path, 77, "test run", &error)) << error;
  SetLanguage("ja");
  for (size_t f = 0; f < frames.size(); ++f) {
    char keys[256] = {};
    // Index k is the key's code in the 256-entry table that KeysRead takes. Key 0xFF is down only
    // in frame 5.
    for (int k : frames[f]) keys[k] = 1;
    recorder.KeysRead(keys);
    for (int at : focusLostAt) {
      // Focus losses are reported after that frame's keys, at frames 3 and 6, and must come back
      // at the same frames.
      if (at == static_cast<int>(f)) recorder.FocusLossTaken();
    }
    if (f == 2) {
      // Whatever ends the run later, what has been read is in the file already.
      std::ifstream early(path);
      const auto partial = replay::Parse(early, &error);
      ASSERT_TRUE(partial) << error;
      // After frames 0, 1 and 2 the file already parses to lastFrame 2, so each KeysRead reaches
      // the file before Finish.
      EXPECT_EQ(partial->lastFrame, 2);
    }
  }
  ASSERT_TRUE(recorder.Finish());

  std::ifstream in(path);
  const auto script = replay::Parse(in, &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->seed, 77u);
  EXPECT_EQ(script->language, "en");
  EXPECT_EQ(script->settings, EncodeSettings(Settings));
  // Eight frames recorded, numbered 0 to 7, so lastFrame is 7.
  EXPECT_EQ(script->lastFrame, static_cast<int>(frames.size()) - 1);
  bool down[256] = {};
  std::vector<int> lost;
  size_t next = 0;
  // Events are applied frame by frame while `next` walks the sorted list. The held keys are then
  // read from `down` in ascending order, which is why each expected frame is sorted before
  // comparing.
  for (int f = 0; f <= script->lastFrame; ++f) {
    for (; next < script->events.size() && script->events[next].frame == f; ++next) {
      const replay::Event& e = script->events[next];
      if (e.kind == Kind::Down || e.kind == Kind::Up) down[e.key] = e.kind == Kind::Down;
      if (e.kind == Kind::FocusLost) lost.push_back(f);
    }
    std::vector<int> held;
    for (int k = 0; k < 256; ++k) {
      if (down[k]) held.push_back(k);
    }
    std::vector<int> expected = frames[f];
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected) << "frame " << f;
  }
  EXPECT_EQ(lost, focusLostAt);
  std::remove(path.c_str());
  rmdir(folder);
}

TEST(ReplayRecorder, AFileThatCannotBeMadeIsRefusedAtOnce) {
  replay::Recorder recorder;
  std::string error;
  // Open reports a file it cannot create straight away. The error carries the system's "No such
  // file" wording for the missing folder.
  EXPECT_FALSE(recorder.Open("/nonexistent-folder/run.replay", 1, "test", &error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
