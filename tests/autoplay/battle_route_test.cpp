// The pilot's way round the holes of the battle floors: walked step by step the way the
// player walks, it must bring her from any tile to any other over the floor, including
// the pairs a straight walk cannot join.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/save.h"
#include "chara/basic_state.h"
#include "tests/autoplay/pilot/battle_route.h"
#include "tests/autoplay/pilot/floor_moves.h"
#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

namespace {

class BattleRouteTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const std::filesystem::path pack = AssetPackDir();
    if (pack.empty() || !std::filesystem::exists(pack / "Images")) GTEST_SKIP() << "no asset pack built";
    std::filesystem::create_directory_symlink(pack / "Images", dataDir / "Images");
  }
};

struct Point {
  float x;
  float y;
};

Point TileCentre(int a, int b) {
  return {336.0f + 300.0f * static_cast<float>(a + b), 1024.0f + 150.0f * static_cast<float>(a - b)};
}

bool StraightBlocked(Point from, Point to) {
  for (int i = 1; i < 100; ++i) {
    const float f = static_cast<float>(i) / 100.0f;
    if (IsBlockedAt(static_cast<int>(from.x + (to.x - from.x) * f), static_cast<int>(from.y + (to.y - from.y) * f))) {
      return true;
    }
  }
  return false;
}

// Steps of 6 across and 3 along y, as Tiva walks; a step into a wall is refused and
// counted. True when the walker ends within a step of the goal.
bool WalkThere(BattleRoute& route, int battleNo, Point from, Point to, int* refused) {
  Point at = from;
  for (int step = 0; step < 2000; ++step) {
    if (std::hypot(to.x - at.x, to.y - at.y) < 8.0f) return true;
    const int d = route.DirectionToward(battleNo, at.x, at.y, to.x, to.y);
    const Point next{at.x + floor_moves::kStep[d].x * 3.0f, at.y + floor_moves::kStep[d].y * 3.0f};
    if (IsBlockedAt(static_cast<int>(next.x), static_cast<int>(next.y))) {
      ++*refused;
      continue;
    }
    at = next;
  }
  return false;
}

TEST_F(BattleRouteTest, ReachesEveryTileOfTheFloorsWithHolesFromEveryOther) {
  struct FloorCase {
    int battleNo;
    int areaId;
  };
  // A ring of tiles, a cross, and a floor with notches in its edges.
  constexpr FloorCase kCases[] = {{12, 9}, {15, 9}, {19, 10}};
  for (const FloorCase& c : kCases) {
    SCOPED_TRACE("battle " + std::to_string(c.battleNo));
    Progress.missionNumber = c.battleNo;
    float followX = 0.0f;
    float followY = 0.0f;
    AreaMgr::Instance().Load(c.areaId, &followX, &followY, false);
    BattleRoute route;
    int detours = 0;
    for (int from = 0; from < 25; ++from) {
      for (int to = 0; to < 25; ++to) {
        const Point a = TileCentre(from / 5, from % 5);
        const Point b = TileCentre(to / 5, to % 5);
        if (from == to || IsBlockedAt(static_cast<int>(a.x), static_cast<int>(a.y)) ||
            IsBlockedAt(static_cast<int>(b.x), static_cast<int>(b.y))) {
          continue;
        }
        if (StraightBlocked(a, b)) ++detours;
        int refused = 0;
        EXPECT_TRUE(WalkThere(route, c.battleNo, a, b, &refused)) << "tile " << from << " to tile " << to;
        // Walking into a wall now and then is how a corner is met; many in a row is
        // being held.
        EXPECT_LT(refused, 20) << "tile " << from << " to tile " << to;
      }
    }
    // The floor really has holes in the way, or the case shows nothing.
    EXPECT_GT(detours, 0);
  }
}

}  // namespace
