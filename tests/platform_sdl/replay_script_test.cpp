// The replay script format: actions per frame, taps, comments and every mistake.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>

#include <sstream>

#include "app/keys.h"
#include "platform/sdl/replay_script.h"

namespace {

using Kind = replay::Event::Kind;

std::optional<replay::Script> ParseText(const std::string& text, std::string* error = nullptr) {
  std::istringstream in(text);
  return replay::Parse(in, error);
}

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
  EXPECT_EQ(e[1].frame, 11);  // a tap lasts one frame
  EXPECT_EQ(e[1].kind, Kind::Up);
  EXPECT_EQ(e[2].frame, 30);
  EXPECT_EQ(e[2].key, Key::Enter);
  EXPECT_EQ(e[3].kind, Kind::Up);
  EXPECT_EQ(e[4].kind, Kind::Shot);  // same frame: file order is kept
  EXPECT_EQ(e[4].file, "out/options.png");
  EXPECT_EQ(e[5].kind, Kind::End);
  EXPECT_EQ(script->lastFrame, 60);
}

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
  for (const auto& [text, where] : kBad) {
    std::string error;
    EXPECT_FALSE(ParseText(text, &error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << text << " gave: " << error;
  }
}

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

}  // namespace
