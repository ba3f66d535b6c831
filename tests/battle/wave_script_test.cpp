// The twenty battles' waves, read back against the level design written out in its own
// short notation: "w2 E1 1,2 f1 p5" is wave 2, an Enemy1 on tile (1, 2) facing down-left
// with variant 5; "0,2-80-40" adds an offset, "(1000,1100)" is a world point.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "battle/wave_script.h"
#include "chara/player.h"
#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy10.h"
#include "enemy/enemy11.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "enemy/enemy4.h"
#include "enemy/enemy5.h"
#include "enemy/enemy6.h"
#include "enemy/enemy7.h"
#include "enemy/enemy8.h"
#include "enemy/enemy9.h"
#include "tests/battle/scene_battle_fixture.h"
#include "world/area_mgr.h"

namespace {

// One enemy as the design writes it: its wave, class number, world point, facing and variant. The
// defaulted equality compares all six fields at once.
struct Expected {
  int wave;
  int kind;
  int x;
  int y;
  int facing;
  int parameter;
  bool operator==(const Expected&) const = default;
};

// One battle's expected wave count, the player's start and facing, and its waves in the short
// notation.
struct Design {
  int battleNo;
  int waves;
  int startX;  // the player's start as a world point
  int startY;
  int startFacing;
  const char* script;
};

// Tile (a, b) centres: each step in a or b adds 300 to x, a step in a adds 150 to y and a step in
// b takes 150 off, so (0,2) is (936, 724). kDesigns uses only a and b from 0 to 4. Off that range
// TileCentre returns the floor's centre, which these formulas do not.
constexpr int TileX(int a, int b) { return 336 + 300 * (a + b); }
constexpr int TileY(int a, int b) { return 1024 + 150 * (a - b); }

// Battle 17's first wave written out: two on each tile of row b = 2, up-left then down-right.
const Design kDesigns[] = {
    {1, 3, TileX(1, 0), TileY(1, 0), 3, "w1 E0 1,2 f1; w2 E0 1,2 f1; w3 E0 1,2 f1"},
    {2, 3, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 1,2 f1; w2 E0 0,2 f1, E0 1,2 f1, E0 2,2 f1; w3 E0 0,2 f1, E0 1,2 f1, E0 2,2 f1"},
    {3, 5, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 0,2 f1, E0 2,2 f1; w2 E0 0,0 f2, E0 0,2 f2, E0 2,0 f0, E0 2,2 f0; w3 E1 1,1 f1 p5; w4 E0 1,0 f3, "
     "E1 1,2 f1 p5; w5 E0 0,2 f1, E1 1,2 f1 p5, E0 2,2 f1"},
    {4, 5, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 0,2 f1, E0 2,2 f1; w2 E1 1,2 f1 p5; w3 E1 1,2 f1 p5, E0 0,1 f3, E0 2,1 f3; w4 E0 0,2 f1, E0 1,2 f1, "
     "E0 2,2 f1; w5 E1 1,0 f3 p0, E1 1,2 f1 p5"},
    {5, 5, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 0,3 f1, E0 1,3 f1, E0 2,3 f1; w2 E2 1,4 f1; w3 E2 1,4 f1, E0 1,3 f1; w4 E0 0,3 f1, E2 1,3 f1, "
     "E0 2,3 f1; w5 E0 0,3 f1, E2 1,3 f1, E1 2,3 f1 p0"},
    {6, 5, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 0,3 f1, E1 1,3 f1 p0, E0 2,3 f1; w2 E1 0,3 f1 p0, E0 1,3 f1, E1 2,3 f1 p5; w3 E2 1,4 f1, E1 1,3 f1 p0; "
     "w4 E0 0,2 f0, E0 1,1 f1, E0 1,2 f1, E0 1,3 f3, E0 2,2 f2; w5 E2 1,3 f1, E0 0,1 f3, E0 2,1 f3"},
    {7, 5, TileX(1, 0), TileY(1, 0), 3,
     "w1 E0 0,3 f1, E0 1,3 f1, E0 2,3 f1; w2 E2 0,3 f1, E2 2,3 f1; w3 E2 0,2 f1, E1 2,2 f1 p0; w4 E0 0,3 f1, "
     "E0 1,3 f1, E0 2,3 f1, E1 1,2 f1 p0, E2 1,4 f1; w5 E10 1,4 f1, E1 0,3 f1 p5, E0 1,3 f1, E2 2,3 f1"},
    {8, 5, TileX(0, 0), TileY(0, 0), 2,
     "w1 E0 3,3 f1, E1 2,3 f1 p0, E2 3,2 f0; w2 E1 1,2 f1 p0, E1 2,2 f1 p5, E0 0,3 f1, E0 1,3 f1, E0 2,3 f1, "
     "E0 3,3 f1; w3 E5 1,3 f1, E8 2,3 f1 p0; w4 E1 0,3 f1 p0, E1 1,3 f1 p5, E1 2,3 f1 p2; w5 E5 0,2 f1, "
     "E8 0,3 f1 p0, E1 1,3 f1 p0"},
    {9, 5, TileX(0, 0), TileY(0, 0), 2,
     "w1 E5 3,3 f1, E1 2,3 f1 p0, E1 3,2 f0 p5; w2 E5 3,3 f1, E0 2,3 f1, E0 3,2 f1, E0 2,2 f1; w3 E5 0,3 f1, "
     "E2 1,3 f1, E0 2,3 f1, E1 3,3 f1 p5; w4 E2 2,3 f1, E5 3,3 f1, E2 3,2 f1; w5 E5 1,1 f2, E5 2,2 f0, "
     "E1 0,3 f2 p0, E1 3,0 f0 p5"},
    {10, 5, TileX(0, 0), TileY(0, 0), 2,
     "w1 E1 1,3 f1 p0, E1 2,3 f1 p5; w2 E2 0,3 f1, E5 1,3 f1, E1 2,3 f1 p5, E2 3,3 f1; w3 E3 3,3 f1; w4 E0 0,3 f1, "
     "E8 1,2 f1 p0, E0 2,1 f1, E0 3,0 f1, E5 3,3 f1; w5 E1 0,3 f1 p0, E3 1,3 f1, E5 2,3 f1, E1 3,3 f1 p5"},
    {11, 5, TileX(0, 0), TileY(0, 0), 3,
     "w1 E1 1,1 f1 p0, E1 1,2 f1 p5, E1 2,1 f1 p1, E1 2,2 f1 p2; w2 E0 0,2 f1, E0 0,3 f1, E0 1,2 f1, E0 2,2 f1, "
     "E0 3,2 f1, E0 3,3 f1; w3 E3 0,0 f3, E3 3,3 f1; w4 E1 0,0 f3 p5, E3 0,3 f1, E8 3,0 f3 p0, E2 3,3 f1; "
     "w5 E2 0,3 f1, E2 3,3 f1, E8 0,2 f1 p0, E1 1,2 f1 p0, E5 2,2 f1, E3 3,2 f1"},
    {12, 7, TileX(0, 0), TileY(0, 0), 3,
     "w1 E8 0,3 f1 p0, E8 3,3 f1 p1; w2 E5 0,3 f1, E5 3,3 f1, E3 1,2 f1, E3 2,2 f1; w3 E4 3,3 f1 p0; "
     "w4 E5 0,3 f1, E5 3,3 f1, E8 1,2 f1 p0, E8 2,2 f1 p1; w5 E8 0,3 f1 p0, E1 3,3 f1 p0, E0 0,0 f3, E0 3,0 f3; "
     "w6 E8 0,3 f1 p0, E4 3,0 f3 p0; w7 E8 0,3 f1 p0, E1 3,3 f1 p0, E1 0,0 f3 p1, E5 3,0 f3"},
    {13, 7, TileX(0, 0), TileY(0, 0), 3,
     "w1 E4 0,3 f1 p0, E3 3,3 f1, E1 1,2 f1 p0, E1 2,2 f1 p5; w2 E8 0,3 f1 p0, E8 3,3 f1 p1, E4 0,0 f3 p0, "
     "E5 3,0 f3; w3 E8 2,1 f1 p0, E8 2,2 f1 p1, E8 1,2 f1 p2; w4 E1 0,1 f2 p0, E0 0,2 f1, E0 1,2 f1, E0 2,2 f1, "
     "E0 3,2 f1, E1 3,1 f0 p5; w5 E3 0,3 f1, E3 3,3 f1, E1 1,2 f1 p0, E1 2,2 f1 p1; w6 E8 0,1 f2 p0, E0 0,2 f1, "
     "E0 1,2 f1, E0 2,2 f1, E0 3,2 f1, E5 3,1 f0; w7 E5 0,3 f1, E8 3,3 f1 p0, E2 0,0 f1, E4 3,0 f1 p0"},
    {14, 7, TileX(2, 0), TileY(2, 0), 3,
     "w1 E4 1,3 f1 p0, E4 3,3 f1 p25; w2 E8 1,1 f3 p0, E8 3,1 f3 p1, E1 1,3 f1 p0, E1 3,3 f1 p5, E5 2,2 f1; "
     "w3 E9 2,2 f1 p0; w4 E0 1,1 f1, E0 1,2 f1, E0 1,3 f1, E0 2,1 f1, E8 2,2 f1 p0, E0 2,3 f1, E0 3,1 f1, "
     "E0 3,2 f1, E0 3,3 f1; w5 E9 2,4 f1 p0, E8 1,3 f1 p1, E8 2,3 f1 p0, E8 3,3 f1 p2; w6 E3 1,1 f2, E3 3,3 f0, "
     "E1 1,3 f2 p0, E1 3,1 f0 p1, E5 1,2 f2, E5 3,2 f0; w7 E9 0,2 f2 p0, E5 2,1 f3, E5 2,3 f1, E8 4,2 f0 p0"},
    {15, 7, TileX(2, 0), TileY(2, 0), 3,
     "w1 E9 1,1 f2 p0, E5 1,3 f2, E5 3,1 f0, E9 3,3 f0 p1; w2 E8 1,1 f2 p0, E8 1,3 f2 p1, E0 3,1 f0, E0 3,3 f0; "
     "w3 E8 3,1 f0 p0, E8 1,3 f2 p1, E5 2,2 f1, E9 1,1 f2 p0, E9 3,3 f0 p1; w4 E4 0,2 f2 p0, E4 2,0 f3 p25, "
     "E1 4,2 f0 p0, E3 2,4 f1; w5 E3 3,1 f0, E3 1,3 f2, E3 2,2 f1, E8 1,1 f2 p0, E8 3,3 f0 p1; w6 E1 1,1 f2 p0, "
     "E1 1,2 f2 p1, E1 1,3 f2 p2, E1 3,1 f0 p3, E1 3,2 f0 p4, E1 3,3 f0 p5; w7 E8 1,1 f3 p0, E8 3,1 f3 p1, "
     "E5 2,0 f3, E8 1,3 f1 p2, E8 3,3 f1 p3, E5 2,4 f1"},
    {16, 7, TileX(2, 0), TileY(2, 0), 3,
     "w1 E8 1,1 f3 p0, E8 3,1 f3 p1, E9 1,3 f1 p0, E9 3,3 f1 p1; w2 E0 0,2 f2, E0 2,0 f3, E0 2,4 f1, E0 4,2 f0, "
     "E0 1,1 f3, E0 3,1 f3, E0 1,3 f1, E0 3,3 f1, E4 2,2 f1 p0; w3 E1 3,1 f0 p0, E2 1,3 f2, E4 2,2 f1 p0, "
     "E3 1,1 f2, E8 3,3 f0 p0; w4 E8 2,0 f3 p0, E8 0,2 f2 p1, E8 2,4 f1 p2, E8 4,2 f0 p3; w5 E3 2,0 f3, "
     "E5 0,2 f2, E4 2,4 f1 p0, E8 4,2 f0 p0; w6 E9 1,1 f2 p0, E5 1,3 f2, E8 3,3 f0 p0, E4 2,2 f1 p0, E5 3,1 f0; "
     "w7 E7 2,2 f1, E5 2,0 f3, E9 0,2 f2 p0, E5 2,4 f1, E9 4,2 f0 p1"},
    {17, 7, TileX(2, 0), TileY(2, 0), 3,
     "w1 E0 0,2-80-40 f1, E0 0,2+80+40 f1, E0 1,2-80-40 f1, E0 1,2+80+40 f1, E0 2,2-80-40 f1, E0 2,2+80+40 f1, "
     "E0 3,2-80-40 f1, E0 3,2+80+40 f1, E0 4,2-80-40 f1, E0 4,2+80+40 f1; w2 E8 2,2 f1 p0, E9 0,2 f1 p0, "
     "E9 4,2 f1 p1, E5 1,2 f1, E5 3,2 f1; w3 E6 2,2 f1 p0; w4 E6 2,2 f1 p0, E8 1,1 f3 p0, E8 1,3 f1 p1, "
     "E8 3,1 f1 p2, E8 3,3 f1 p3; w5 E6 1,1 f1 p0, E8 1,3 f3 p0, E8 3,1 f1 p1, E8 3,3 f1 p2; w6 E9 2,4 f1 p0, "
     "E8 0,4 f1 p0, E8 1,4 f1 p1, E8 3,4 f1 p2, E8 4,4 f1 p3, E5 1,3 f1, E5 3,3 f1; w7 E6 2,2 f1 p0, "
     "E9 1,1 f3 p0, E5 1,3 f1, E5 3,1 f1, E9 3,3 f1 p1"},
    {18, 7, TileX(2, 0), TileY(2, 0), 3,
     "w1 E2 2,2 f1, E6 1,2 f3 p0, E2 3,2 f1, E4 4,2 f1 p0, E4 0,2 f1 p25; w2 E3 1,2 f2, E3 3,2 f0, E2 0,2 f1, "
     "E2 2,2 f1, E1 2,1 f3 p0, E1 2,3 f1 p1; w3 E9 1,3 f1 p0, E8 2,3 f1 p2, E9 3,2 f1 p1, E8 1,1 f3 p0, "
     "E8 3,1 f3 p1, E6 2,1 f3 p0; w4 E9 2,4 f1 p0, E8 2,1 f3 p0, E8 2,3 f1 p0, E4 0,2 f1 p0, E4 4,2 f1 p25, "
     "E6 2,2 f1 p0; w5 E6 1,2 f2 p0, E6 3,2 f0 p1, E9 2,1 f3 p0, E5 2,3 f1; w6 E8 2,3 f1 p0, E6 2,1 f3 p0, "
     "E3 2,4 f1, E3 2,0 f3, E4 2,2 f1 p0; w7 E5 1,2 f1, E5 2,2 f1, E5 3,2 f1, E8 2,1 f3 p0, E8 2,3 f1 p1, "
     "E4 0,2 f2 p0, E4 4,2 f0 p25, E6 2,4 f1 p0"},
    {19, 7, TileX(2, 1), TileY(2, 1), 3,
     "w1 E1 1,2 f2 p0, E1 1,3 f1 p1, E1 2,3 f1 p2, E1 3,2 f0 p3, E1 3,3 f1 p4; w2 E4 1,0 f3 p0, E4 3,0 f3 p25, "
     "E8 2,1 f3 p0, E8 2,3 f1 p0, E8 1,4 f1 p0, E5 3,4 f1; w3 E4 0,1 f2 p0, E4 0,3 f0 p25, E3 1,1 f2, E3 3,3 f0, "
     "E2 4,3 f1, E2 4,1 f1, E1 1,0 f3 p0, E1 3,0 f1 p1, E8 1,2 f2 p0, E8 3,2 f0 p0; w4 E8 1,1 f2 p0, "
     "E8 1,3 f2 p0, E9 3,1 f0 p0, E9 3,3 f0 p1, E5 2,2 f1; w5 E4 0,1 f2 p0, E4 0,3 f2 p25, E9 1,4 f1 p0, "
     "E9 3,4 f1 p1, E6 4,1 f0 p0, E6 4,3 f0 p0; w6 E8 0,1 f2 p0, E8 0,3 f2 p1, E8 1,4 f1 p2, E8 3,4 f1 p3, "
     "E9 4,1 f0 p0, E9 4,3 f0 p1, E9 1,0 f0 p2, E9 3,0 f0 p3; w7 E4 0,1 f2 p0, E4 0,3 f2 p16, E4 1,4 f1 p32, "
     "E8 3,4 f1 p0, E8 4,3 f0 p0, E8 1,0 f0 p0, E6 3,0 f0 p0"},
    {20, 10, 1842, 849, 1,
     "w1 E9 (1000,1100) f3 p0, E8 (1100,1150) f3 p3, E8 (1200,1200) f3 p0, E8 (1300,1250) f3 p1, "
     "E8 (1400,1300) f3 p2, E9 (1500,1350) f3 p1; w2 E3 (1000,1100) f3, E8 (1100,1150) f3 p1, E5 (1200,1200) f3, "
     "E9 (1300,1250) f3 p0, E8 (1400,1300) f3 p0, E3 (1500,1350) f3; w3 E6 (2020,1300) f0 p0, E6 (1050,800) f2 p1, "
     "E4 (1050,1250) f3 p0, E4 (2000,780) f1 p25; w4 E8 (1050,800) f2 p0, E8 (850,900) f2 p0, E8 (1250,700) f2 p0, "
     "E1 (2020,1300) f0 p0, E1 (2220,1200) f0 p1, E1 (1820,1400) f0 p2, E2 (2000,780) f1, E2 (1800,680) f1, "
     "E2 (2200,880) f1, E3 (1050,1250) f3, E3 (850,1150) f3, E3 (1250,1350) f3; w5 E6 (2020,1300) f0 p0, "
     "E5 (1050,800) f2, E5 (1050,1250) f3, E5 (2000,780) f1, E8 (1450,1000) f1 p25, E8 (1650,1100) f1 p1; "
     "w6 E8 (1200,1200) f3 p0, E8 (1300,1250) f3 p1, E9 (1400,1300) f3 p0, E5 (1100,1150) f3, E8 (1900,750) f1 p2, "
     "E8 (2000,800) f1 p3, E9 (2100,850) f1 p1, E5 (1800,700) f1; w7 E9 (2020,1300) f0 p0, E9 (1050,800) f2 p1, "
     "E9 (1050,1250) f3 p2, E9 (2000,780) f1 p3, E8 (1450,1000) f1 p0, E8 (1650,1100) f1 p1; w8 E5 (2020,1300) f0, "
     "E5 (1050,800) f2, E5 (1050,1250) f3, E5 (2000,780) f1, E8 (1550,1050) f1 p0; w9 E3 (2020,1300) f0, "
     "E3 (1050,800) f2, E4 (1050,1250) f3 p0, E4 (2000,780) f1 p25; w10 E5 (2020,1300) f0, E9 (1050,800) f2 p0, "
     "E9 (1050,1250) f3 p0, E4 (2000,780) f1 p0, E11 (1550,1050) f1"},
};

// Reads the notation token by token, skipping the separators between matches. A wave token sets
// the wave for the enemies after it; an enemy before any wave token gets wave 0.
std::vector<Expected> Parse(const std::string& script) {
  // Groups: 1 is the wave, 2 the class, 3 and 4 a world point, 5 and 6 a single-digit tile, 7 and
  // 8 signed offsets, 9 the facing and 10 the variant.
  static const std::regex kToken(
      R"(w(\d+)|E(\d+) (?:\((\d+),(\d+)\)|(\d),(\d)(?:([+-]\d+)([+-]\d+))?) f(\d)(?: p(\d+))?)");
  std::vector<Expected> out;
  int wave = 0;
  for (std::sregex_iterator it(script.begin(), script.end(), kToken), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (m[1].matched) {
      wave = std::stoi(m[1]);
      continue;
    }
    // An entry without a variant gets 0, the same value Identify gives for classes that have none.
    Expected e{wave, std::stoi(m[2]), 0, 0, std::stoi(m[9]), m[10].matched ? std::stoi(m[10]) : 0};
    if (m[3].matched) {
      e.x = std::stoi(m[3]);
      e.y = std::stoi(m[4]);
    } else {
      const int a = std::stoi(m[5]);
      const int b = std::stoi(m[6]);
      // stoi reads the sign of an offset. Example: "1,2-80-40" is TileX(1,2) 1236 less 80, which
      // is 1156, and TileY(1,2) 874 less 40, which is 834.
      e.x = TileX(a, b) + (m[7].matched ? std::stoi(m[7]) : 0);
      e.y = TileY(a, b) + (m[8].matched ? std::stoi(m[8]) : 0);
    }
    out.push_back(e);
  }
  return out;
}

class WaveScriptTest : public ::testing::TestWithParam<Design> {};

TEST_P(WaveScriptTest, MatchesTheLevelDesign) {
  const Design& d = GetParam();
  const BattleScript* script = FindBattleScript(d.battleNo);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->waveCount, d.waves);
  // The start is either a world point, taken as written, or a tile that is turned into its centre.
  const FloorPoint start = script->start.point ? FloorPoint{script->start.a, script->start.b}
                                               : TileCentre(script->start.a, script->start.b);
  EXPECT_EQ(start.x, d.startX);
  EXPECT_EQ(start.y, d.startY);
  EXPECT_EQ(script->start.facing, d.startFacing);

  const std::vector<Expected> expected = Parse(d.script);
  std::vector<Expected> actual;
  // EntryPoint resolves every entry the same way, whether it names a point or a tile. Entries are
  // compared by position, so the script must keep the notation's order.
  for (const WaveEntry& e : script->entries) {
    const FloorPoint at = EntryPoint(e);
    actual.push_back({e.wave, e.kind, at.x, at.y, e.facing, e.parameter});
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "entry " << i << " (wave " << expected[i].wave << ")";
  }
  // Every wave up to the count has enemies, and none beyond it.
  for (int w = 1; w <= d.waves + 1; ++w) {
    bool any = false;
    for (const Expected& e : expected) any = any || e.wave == w;
    // The loop runs to one past the count, so wave waves+1 is checked to be empty.
    EXPECT_EQ(any, w <= d.waves) << "wave " << w;
  }
}

INSTANTIATE_TEST_SUITE_P(Battles, WaveScriptTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return "Battle" + std::to_string(info.param.battleNo); });

// What a spawned enemy is, read back from the object: its class and its variant.
struct Spawned {
  int kind;
  int parameter;
};
template <typename T>
const T* As(const Enemy& e) {
  return dynamic_cast<const T*>(&e);
}
// The first successful cast decides the class. Enemy4's variant is read from waitCycles, and the
// classes without a variant give 0.
Spawned Identify(const Enemy& e) {
  if (As<Enemy0>(e)) return {0, 0};
  if (const auto* k = As<Enemy1>(e)) return {1, k->variant};
  if (As<Enemy2>(e)) return {2, 0};
  if (As<Enemy3>(e)) return {3, 0};
  if (const auto* k = As<Enemy4>(e)) return {4, k->waitCycles};
  if (As<Enemy5>(e)) return {5, 0};
  if (const auto* k = As<Enemy6>(e)) return {6, k->variant};
  if (As<Enemy7>(e)) return {7, 0};
  if (const auto* k = As<Enemy8>(e)) return {8, k->variant};
  if (const auto* k = As<Enemy9>(e)) return {9, k->variant};
  if (As<Enemy10>(e)) return {10, 0};
  if (As<Enemy11>(e)) return {11, 0};
  // An unknown class gives -1, which no script kind matches.
  return {-1, 0};
}

class WaveSpawnTest : public BattleTest, public ::testing::WithParamInterface<Design> {
 protected:
  // Compares the live enemies with the design's entries of one wave, in spawn order.
  void ExpectWave(const std::vector<Expected>& all, int wave) {
    std::vector<Expected> wanted;
    for (const Expected& e : all) {
      if (e.wave == wave) wanted.push_back(e);
    }
    const auto& enemies = scene.Enemies();
    ASSERT_EQ(enemies.size(), wanted.size()) << "wave " << wave;
    for (size_t i = 0; i < wanted.size(); ++i) {
      const Enemy& e = *enemies[i];
      const Spawned id = Identify(e);
      // Positions are truncated to int before being compared with the design's whole numbers.
      const Expected got{wave, id.kind, static_cast<int>(e.posX), static_cast<int>(e.posY), e.direction, id.parameter};
      EXPECT_EQ(got, wanted[i]) << "wave " << wave << " enemy " << i;
      // Each enemy must also stand on an unblocked point of the floor.
      EXPECT_FALSE(AreaMgr::Instance().IsBlocked(e.posX, e.posY)) << "wave " << wave << " enemy " << i << " off the floor";
    }
  }
};

TEST_P(WaveSpawnTest, EveryWaveStandsOnTheFloorAsWritten) {
  const Design& d = GetParam();
  const std::vector<Expected> all = Parse(d.script);
  // Wave 1 is in place straight after initialise, before any fade-in frame has run.
  Start(d.battleNo);
  EXPECT_EQ(scene.WaveCount(), d.waves);
  const Player& player = *scene.ThePlayer();
  EXPECT_EQ(player.posX, d.startX);
  EXPECT_EQ(player.posY, d.startY);
  EXPECT_EQ(player.direction, d.startFacing);
  EXPECT_EQ(player.enemies.size(), scene.Enemies().size());
  ExpectWave(all, 1);
  // The fade-in must end before a finished wave is replaced.
  Frames(51);
  for (int wave = 2; wave <= d.waves; ++wave) {
    FinishWave();
    Frames(1);
    ASSERT_EQ(scene.WaveIndex(), wave);
    ExpectWave(all, wave);
  }
  // Finishing the last wave clears the battle instead of spawning another.
  FinishWave();
  Frames(1);
  EXPECT_EQ(scene.State(), BattleState::Cleared);
}

INSTANTIATE_TEST_SUITE_P(Battles, WaveSpawnTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return "Battle" + std::to_string(info.param.battleNo); });

TEST_F(BattleTest, ACallBeyondTheScriptOnlyCountsTheWave) {
  Start(1);
  // Two calls take battle 1 from wave 1 to wave 3, its last.
  scene.SpawnWave();
  scene.SpawnWave();
  ASSERT_EQ(scene.WaveIndex(), 3);
  const Enemy* last = scene.Enemies()[0].get();
  // A call past the last wave raises the index to 4 but leaves the current enemy in place.
  scene.SpawnWave();
  EXPECT_EQ(scene.WaveIndex(), 4);
  ASSERT_EQ(scene.Enemies().size(), 1u);
  EXPECT_EQ(scene.Enemies()[0].get(), last);
}

TEST(WaveScript, OnlyBattlesOneToTwentyHaveScripts) {
  // Zero, one past twenty and a negative number all have no script.
  EXPECT_EQ(FindBattleScript(0), nullptr);
  EXPECT_EQ(FindBattleScript(21), nullptr);
  EXPECT_EQ(FindBattleScript(-3), nullptr);
}

TEST(WaveScript, TileCentresOfTheFloor) {
  struct Case {
    int a, b, x, y;
  };
  // Worked example: (0,4) gives x 336 + 1200 = 1536 and y 1024 - 600 = 424.
  const Case cases[] = {
      {0, 0, 336, 1024},  {0, 4, 1536, 424},  {4, 0, 1536, 1624}, {4, 4, 2736, 1024},
      {2, 2, 1536, 1024}, {4, 2, 2136, 1324},  // battle 14's last wave
      {5, 0, 1536, 1024}, {-1, 3, 1536, 1024},  // rows off the floor mean its centre
  };
  for (const Case& c : cases) {
    const FloorPoint p = TileCentre(c.a, c.b);
    EXPECT_EQ(p.x, c.x) << c.a << "," << c.b;
    EXPECT_EQ(p.y, c.y) << c.a << "," << c.b;
  }
}

TEST(WaveScript, BattleSeventeenOpensWithPairsAroundEachCentre) {
  const BattleScript* script = FindBattleScript(17);
  ASSERT_NE(script, nullptr);
  const FloorPoint first = EntryPoint(script->entries[0]);
  const FloorPoint second = EntryPoint(script->entries[1]);
  // The first two entries sit at (0,2), that is (936, 724), shifted by -80,-40 and by +80,+40.
  EXPECT_EQ(first.x, 856);
  EXPECT_EQ(first.y, 684);
  EXPECT_EQ(second.x, 1016);
  EXPECT_EQ(second.y, 764);
}

}  // namespace
