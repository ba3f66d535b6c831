// The crew's idle animations, their sheets and the talking distance.
#include <gtest/gtest.h>

#include "lounge/lounge_character.h"
#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

namespace {

using LoungeCharacterTest = HeadlessTest;

// The sheet cell expected for a kind, a facing and the animation timer.
struct CellCase {
  int kind, direction, timer;
  int cell;
};

// Worked case: kind 2 facing 1 at frame 216 gives 216 mod 200 = 16, which falls inside the
// 20-frame gesture; 16 / 4 = 4, so cell 4. For kind 2, facings 0 and 3 shift the same cells by 5,
// so frame 8 facing 3 gives 2 + 5 = 7.
constexpr CellCase kCellCases[] = {
    // kind 1: two cells of 10 frames, the upward pair from 2
    {1, 1, 0, 0}, {1, 2, 10, 1}, {1, 1, 20, 0}, {1, 0, 0, 2}, {1, 3, 15, 3},
    // kind 2: the five-cell gesture for 20 frames of every 200, otherwise the idle pair
    {2, 1, 0, 0}, {2, 1, 4, 1}, {2, 1, 8, 2}, {2, 1, 12, 3}, {2, 1, 16, 4}, {2, 1, 19, 4},
    {2, 1, 20, 0}, {2, 1, 30, 1}, {2, 1, 199, 1}, {2, 1, 200, 0}, {2, 1, 216, 4},
    {2, 3, 8, 7}, {2, 0, 30, 6}, {2, 3, 199, 6},
    // kind 3: a three-cell swing (cells 2..4) for 12 frames of every 100
    {3, 2, 0, 2}, {3, 2, 4, 3}, {3, 2, 11, 4}, {3, 2, 12, 1}, {3, 2, 20, 0}, {3, 0, 104, 8}, {3, 3, 50, 6},
    // kind 4: 15 frames a cell
    {4, 1, 14, 0}, {4, 1, 15, 1}, {4, 3, 0, 2}, {4, 0, 30, 2},
    // kind 5: one column pair per facing
    {5, 0, 0, 10}, {5, 0, 15, 11}, {5, 1, 15, 1}, {5, 2, 0, 2}, {5, 3, 29, 9},
};

TEST_F(LoungeCharacterTest, CellsFollowEachKindsRhythm) {
  for (const CellCase& c : kCellCases) {
    EXPECT_EQ(CharacterCell(c.kind, c.direction, c.timer), c.cell)
        << "kind " << c.kind << " facing " << c.direction << " at frame " << c.timer;
  }
}

// 1000 frames hold five 200-frame periods. In each gesture, frames 0..7 show cells 0 and 1 and
// frames 8..19 show cells 2..4, which is 12 frames, so 5 × 12 = 60.
TEST_F(LoungeCharacterTest, KindTwoGesturesTwentyFramesInEveryTwoHundred) {
  int gesture = 0;
  for (int t = 0; t < 1000; ++t) {
    if (CharacterCell(CharacterKind::LargeCollector, 2, t) >= 2) ++gesture;
  }
  // Cells 2..4 appear only in the gesture: 12 of its 20 frames, five times.
  EXPECT_EQ(gesture, 60);
}

// Kinds 1 to 4 are mirrored when facing 0 or 2. Kind 5 is never mirrored, whatever its facing.
TEST_F(LoungeCharacterTest, MirroredOnTheOtherTwoDiagonalsExceptZozu) {
  for (int kind = 1; kind <= 5; ++kind) {
    for (int direction = 0; direction < 4; ++direction) {
      LoungeCharacter c;
      c.kind = kind;
      c.direction = direction;
      c.Animate();
      const int expected = kind != 5 && (direction == 0 || direction == 2) ? 1 : 0;
      EXPECT_EQ(c.mirror, expected) << "kind " << kind << " facing " << direction;
    }
  }
}

// For each kind, a fake sheet of the real size is written, then the cell count, the vertical lift
// and a single draw are checked. For example, kind 3 at screenY 200 is drawn at 200 - 25 = 175.
TEST_F(LoungeCharacterTest, CreateCutsTheKindsSheetAndDrawsLifted) {
  struct SheetCase {
    int kind;
    const char* path;
    int width, height, cells, lift;
  };
  const SheetCase sheets[] = {
      {1, "Images/Character/Npc1.png", 256, 128, 4, 0},
      {2, "Images/Character/Npc2.png", 640, 384, 10, 0},
      {3, "Images/Character/Npc3.png", 640, 256, 10, -25},
      {4, "Images/Character/Npc4.png", 256, 128, 8, -16},
      {5, "Images/Character/Vode.png", 256, 256, 16, 0},
  };
  for (const SheetCase& s : sheets) {
    WriteFakePng(s.path, s.width, s.height);
    auto c = LoungeCharacter::Create(s.kind);
    ASSERT_EQ(static_cast<int>(c->cells.size()), s.cells) << s.path;
    for (int cell : c->cells) EXPECT_TRUE(headless::IsLive(cell)) << s.path;
    EXPECT_EQ(c->lift, s.lift);
    EXPECT_EQ(c->timer, 0);

    c->screenX = 300;
    c->screenY = 200;
    c->direction = 1;
    headless::ClearCalls();
    c->Draw();
    const auto draws = headless::CallsOf("Gfx_DrawRotated");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[0], 300);
    EXPECT_EQ(draws[0].args[1], 200 + s.lift);
    // The drawn picture's name is the sheet path plus the current cell, which ties the draw to the
    // cell Animate chose.
    EXPECT_EQ(draws[0].text, std::string(s.path) + "#" + std::to_string(c->cell));

    // A window-mode change drops every picture; the cells come back from the sheet.
    c->ReloadCells();
    // After the reload every cell handle is live again, and Release leaves no cells behind.
    for (int cell : c->cells) EXPECT_TRUE(headless::IsLive(cell));
    c->Release();
    EXPECT_TRUE(c->cells.empty());
  }
}

// Talk range is a strict Euclidean distance below 50. At (1030, 540) the offset is (30, 40),
// exactly 50, so it is out of range; at y 539.9 it falls just under 50.
TEST_F(LoungeCharacterTest, TalkRangeIsUnderFiftyPixels) {
  LoungeCharacter c;
  c.x = 1000;
  c.y = 500;
  float px = 0.0f, py = 0.0f;
  EXPECT_FALSE(c.InTalkRange());  // no player bound yet
  c.playerX = &px;
  c.playerY = &py;
  const struct {
    float x, y;
    bool near;
  } cases[] = {{1000, 500, true}, {1049.9f, 500, true}, {1050, 500, false}, {1030, 540, false},
               {1030, 539.9f, true}, {951, 500, true}, {1000, 450, false}};
  for (const auto& k : cases) {
    px = k.x;
    py = k.y;
    EXPECT_EQ(c.InTalkRange(), k.near) << "player at (" << k.x << ", " << k.y << ")";
  }
}

// Screen position is the world point minus the camera target plus the screen's half size: x = 1800
// - 1500 + 640 = 940 and y = 900 - 1000 + 360 = 260. The timer rises by one on each Tick.
TEST_F(LoungeCharacterTest, TickFollowsTheCameraAndCountsFrames) {
  float x = 1500.0f, y = 1000.0f;
  AreaWidth = 2560;
  AreaHeight = 1800;
  CameraTargetX = &x;
  CameraTargetY = &y;
  LoungeCharacter c;
  c.x = 1800;
  c.y = 900;
  c.Tick();
  c.Tick();
  EXPECT_EQ(c.screenX, 940);  // 1800 + 640 - 1500
  EXPECT_EQ(c.screenY, 260);
  EXPECT_EQ(c.timer, 2);
}

}  // namespace
