// The modes of tiva-autoplay-shots: each plays part of the game with the pilots and
// writes pictures into the output folder. A new mode is one function and one row of
// the table in main.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ShotOptions {
  std::filesystem::path out;       // absolute; exists
  uint32_t seed = 1;
  std::vector<std::string> args;  // what follows the mode's name
};

// battles [FIRST [LAST]]: battle_NN.png for each battle from FIRST to LAST (default 1 to
// 20), each at its busiest frame. Exit status 0 when every picture was written.
int RunBattleShots(const ShotOptions& options);

// wins [FIRST [LAST]]: battle_NN_won.png for each battle played to its clear (at most
// 144,000 frames and 3 restarts, as in the battles test), taken while the reward shows.
// Exit status 0 when every battle was won and pictured.
int RunWinShots(const ShotOptions& options);

// story: story_NN_<point>.png at each point of the story from NEWGAME to the last event's
// return to the title, plus the first crew talk and the first machine visit.
int RunStoryShots(const ShotOptions& options);
