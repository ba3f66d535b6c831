#include <gtest/gtest.h>

#include "tests/chara/chara_fixture.h"

namespace {

// A target standing at (1000, 500) whose only body point is offset by (dx, dy).
class PointTarget : public CharaCommon {
 public:
  PointTarget(float dx, float dy) {
    posX = 1000.0f + dx;
    posY = 500.0f + dy;
    AddBodyPoint(0, 0);
  }
};

TEST(HitShapesTest, BodyPointsAreRelativeToTheFeet) {
  TestChara c;  // footOffset 20, point (0, 20): on posY itself
  c.AddBodyPoint(7, 5);
  EXPECT_EQ(c.bodyPointsX, (std::vector<int>{0, 7}));
  EXPECT_EQ(c.bodyPointsY, (std::vector<int>{0, -15}));
}

TEST(HitShapesTest, NothingHitsACharacterWithoutBodyPoints) {
  CharaCommon c;
  EXPECT_FALSE(c.HitCircle(0, 0, 1e6f));
  EXPECT_FALSE(c.HitEllipse(0, 0, 1000000, 1000000));
  EXPECT_FALSE(c.OutsideEllipse(0, 0, 1, 1));
  EXPECT_FALSE(c.HitBand(0, 0, 5, 1000000));
}

// Only the second point is in reach, so a shape that looks at the first point alone fails.
TEST(HitShapesTest, AnyBodyPointInsideCounts) {
  CharaCommon c;
  c.AddBodyPoint(100, 0);
  c.AddBodyPoint(0, -100);
  EXPECT_TRUE(c.HitCircle(0, -95, 5));
  EXPECT_FALSE(c.HitCircle(50, -50, 5));
  EXPECT_TRUE(c.HitEllipse(0, -95, 10, 10));
  EXPECT_FALSE(c.HitEllipse(50, -50, 10, 10));
  EXPECT_TRUE(c.HitBand(-40, -100, 5, 10));
  EXPECT_FALSE(c.HitBand(0, -50, 5, 10));

  // Outside: the first point is inside the ellipse, the second is not.
  EXPECT_TRUE(c.OutsideEllipse(100, 0, 10, 10));
  CharaCommon both;
  both.AddBodyPoint(100, 0);
  both.AddBodyPoint(102, 0);
  EXPECT_FALSE(both.OutsideEllipse(101, 0, 10, 10));
}

TEST(HitShapesTest, CircleIncludesItsBorder) {
  PointTarget t(3, 4);
  EXPECT_TRUE(t.HitCircle(1000, 500, 5));
  EXPECT_FALSE(t.HitCircle(1000, 500, 4.99f));
  EXPECT_TRUE(t.HitCircle(1006, 508, 5));  // centre beyond the point
}

TEST(HitShapesTest, EllipseTakesTheVerticalSemiAxisFirst) {
  struct Case {
    float dx;
    float dy;
    bool inside;  // of HitEllipse(1000, 500, 10, 20)
    bool border;
  };
  const Case cases[] = {
      {20, 0, true, true},  {-20, 0, true, true}, {0, 10, true, true},   {0, -10, true, true},
      {0, 0, true, false},  {21, 0, false, false}, {0, 11, false, false}, {15, 8, false, false},
      {12, 7, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
    PointTarget t(k.dx, k.dy);
    EXPECT_EQ(t.HitEllipse(1000, 500, 10, 20), k.inside);
    EXPECT_EQ(t.OutsideEllipse(1000, 500, 10, 20), !k.inside || k.border);
  }
}

struct BandCase {
  int dir;
  float dx;
  float dy;
  bool hit;
};

// Band 24 wide through the origin: the half-width is 12 above and below the diagonal.
TEST(HitShapesTest, BandReachesAlongItsDiagonalAndOnlyForward) {
  const BandCase cases[] = {
      // up-left: ahead, behind, on both edges and just past them
      {0, -40, -20, true}, {0, 40, 20, false}, {0, -40, -8, true}, {0, -40, -7, false},
      {0, -40, -32, true}, {0, -40, -33, false}, {0, -400, -200, true},
      // the front line passes through the band's lower edge at the origin
      {0, 0, 12, true}, {0, 4, 12, false}, {2, 4, 12, true}, {2, -4, 10, false},
      // down-right, down-left, up-right
      {2, 40, 20, true}, {2, -40, -20, false}, {1, -40, 20, true}, {1, 40, -20, false},
      {3, 40, -20, true}, {3, -40, 20, false}, {1, -40, 32, true}, {1, -40, 33, false},
      // other directions: a horizontal band with no front
      {5, 1000, 12, true}, {5, -1000, -12, true}, {5, 0, 13, false}, {-1, 0, -13, false},
  };
  for (const BandCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "dir " << k.dir << " at " << k.dx << "," << k.dy);
    PointTarget t(k.dx, k.dy);
    EXPECT_EQ(t.HitBand(1000, 500, k.dir, 24), k.hit);
  }
}

TEST(HitShapesTest, BandHalfWidthIsTruncated) {
  PointTarget inside(0, 12);
  PointTarget between(0, 12.5f);
  EXPECT_TRUE(inside.HitBand(1000, 500, 5, 25));
  EXPECT_FALSE(between.HitBand(1000, 500, 5, 25));  // 25 / 2 is 12
  EXPECT_TRUE(between.HitBand(1000, 500, 5, 26));
}

}  // namespace
