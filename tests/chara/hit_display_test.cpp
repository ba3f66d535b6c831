/*
 * Checks how a hit character is shown and heard: the damage flash and the tints that override it
 * in ApplyTint, and the rising numbers and DODGE text of DrawPopups. It also covers the spark
 * animations of DrawHitEffects, the sound PlayHitSound picks per kind, and the cell layouts the
 * combat resources load with. Each test clears the recorded headless calls and then compares the
 * Gfx, Font and Snd calls exactly as the drawing code passed them to the platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/platform.h"
#include "chara/combat_resources.h"
#include "tests/chara/chara_fixture.h"
#include "world/area_mgr.h"

namespace {

using HitDisplayTest = CharaTest;

// Each entry is one Gfx_SetTint call's red, green and blue, in call order.
std::vector<std::vector<double>> TintCalls() {
  std::vector<std::vector<double>> out;
  for (const headless::Call& c : headless::CallsOf("Gfx_SetTint")) out.push_back(c.args);
  return out;
}

const std::vector<double> kRed = {255, 100, 100};
const std::vector<double> kPlain = {255, 255, 255};

TEST_F(HitDisplayTest, DamageFlashBlinksForNineFramesThenClears) {
  TestChara c;
  c.TakeHit(5, 0, HitKind::Normal, 0, nullptr);
  headless::ClearCalls();
  // Eleven calls record only ten tints, alternating three red and three plain. The flash ends with
  // flashTimer left at 9.
  for (int i = 0; i < 11; ++i) c.ApplyTint();
  const std::vector<std::vector<double>> expected = {kRed,   kRed,   kRed,   kPlain, kPlain,
                                                     kPlain, kRed,   kRed,   kRed,   kPlain};
  EXPECT_EQ(TintCalls(), expected);
  EXPECT_FALSE(c.flashActive);
  EXPECT_EQ(c.flashTimer, 9);
}

TEST_F(HitDisplayTest, RedTintAndFadeInOverrideTheFlashInTurn) {
  TestChara c;
  c.TakeHit(5, 0, HitKind::Normal, 0, nullptr);
  c.redTint = true;
  headless::ClearCalls();
  c.ApplyTint();
  // The flash's red is still set first and then overwritten by (255, 0, 0), so one ApplyTint makes
  // two tint calls.
  EXPECT_EQ(TintCalls(), (std::vector<std::vector<double>>{kRed, {255, 0, 0}}));

  c.fadeIn = true;
  c.fadeInTimer = 49;
  headless::ClearCalls();
  c.ApplyTint();
  EXPECT_EQ(TintCalls().back(), (std::vector<double>{249, 249, 249}));  // 49 x 255 / 50
  // The flash keeps counting under the overrides, reaching 2 after these two calls.
  EXPECT_EQ(c.flashTimer, 2);
}

// The y of each number drawn per DrawPopups call, until the popup is gone.
std::vector<int> RiseOfOnePopup(TestChara& c) {
  std::vector<int> ys;
  // The 100-frame cap ends the loop even if a popup never expires.
  for (int frame = 0; frame < 100 && !c.popups.empty(); ++frame) {
    headless::ClearCalls();
    c.DrawPopups(1);
    for (const headless::Call& call : headless::CallsOf("Font_DrawFormat")) {
      ys.push_back(static_cast<int>(call.args[1]));
    }
  }
  return ys;
}

TEST_F(HitDisplayTest, PopupRisesFiftyPixelsOverFiftyOneFramesThenGoes) {
  TestChara c;
  c.screenX = 300;
  c.screenY = 400;
  c.TakeHit(5, 0, HitKind::Normal, 0, nullptr);
  // The number starts 60 above screenY, the character's popupHeight. It rises by trunc(sin(age x
  // pi / 100) x 50): age 25 gives 35.35, so 35, and age 50 gives 50. Ages 0 to 50 make 51 draws
  // before the popup is dropped.
  const std::vector<int> ys = RiseOfOnePopup(c);
  ASSERT_EQ(ys.size(), 51u);
  const int base = 400 - 60;
  EXPECT_EQ(ys[0], base);
  EXPECT_EQ(ys[1], base - 1);  // trunc(sin(0.0314) x 50) = 1
  EXPECT_EQ(ys[25], base - 35);
  EXPECT_EQ(ys[50], base - 50);
}

TEST_F(HitDisplayTest, PopupOffsetDependsOnTheNumbersMagnitude) {
  struct Case {
    int value;
    int offset;
  };
  // The x offset from screenX depends on the digit count: -7 for one digit, -15 for two, -22 for
  // three and -37 for four, and five or more digits get none. Negative values use their absolute
  // value, and the drawn text has no sign.
  const Case cases[] = {{0, -7},      {9, -7},       {10, -15},   {99, -15},   {100, -22},
                        {999, -22},   {1000, -37},   {9999, -37}, {10000, 0},  {-9, -7},
                        {-10, -15},   {-10000, 0}};
  for (const Case& k : cases) {
    TestChara c;
    c.screenX = 300;
    c.popups.push_back({k.value, 0, true, false, false});
    headless::ClearCalls();
    c.DrawPopups(0);
    const auto drawn = headless::CallsOf("Font_DrawFormat");
    ASSERT_EQ(drawn.size(), 1u) << k.value;
    EXPECT_EQ(drawn[0].args[0], 300 + k.offset) << k.value;
    EXPECT_EQ(drawn[0].text, std::to_string(k.value < 0 ? -k.value : k.value));
  }
}

TEST_F(HitDisplayTest, PopupColoursFollowTheModeAndTheSign) {
  struct Case {
    Popup popup;
    int mode;
    bool drawn;
    unsigned colour;
  };
  // Mode 0 draws damage red and mode 1 white, while mode 2 hides damage but still shows heals in
  // green. A positive value whose third field is false is skipped in mode 0. A negative one whose
  // fifth field is set turns cyan even with the third false.
  const Case cases[] = {
      {{12, 0, true, false, false}, 0, true, Gfx_Color(255, 0, 0)},
      {{12, 0, true, false, false}, 1, true, Gfx_Color(255, 255, 255)},
      {{12, 0, true, false, false}, 2, false, 0},
      {{12, 0, false, false, false}, 0, false, 0},
      {{-12, 0, true, false, false}, 2, true, Gfx_Color(0, 255, 0)},
      {{-12, 0, false, false, true}, 0, true, Gfx_Color(0, 255, 255)},
      // a heal taken while invincible still shows its number, not "DODGE"
      {{-12, 0, true, true, false}, 0, true, Gfx_Color(0, 255, 0)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.popup.value << " mode " << k.mode);
    TestChara c;
    c.popups.push_back(k.popup);
    headless::ClearCalls();
    c.DrawPopups(k.mode);
    const auto drawn = headless::CallsOf("Font_DrawFormat");
    ASSERT_EQ(drawn.size(), k.drawn ? 1u : 0u);
    if (k.drawn) {
      EXPECT_EQ(static_cast<unsigned>(drawn[0].args[2]), k.colour);
      EXPECT_EQ(drawn[0].args[3], PopupFont);
    }
  }
}

TEST_F(HitDisplayTest, DodgeShowsFortyPixelsLeftWithoutTheHeightAtAlpha200) {
  TestChara c;
  c.invincible = true;
  c.screenX = 300;
  c.screenY = 400;
  // A hit on an invincible character adds a DODGE popup instead of a number.
  c.TakeHit(50, 0, HitKind::Normal, 1, nullptr);
  c.popups[0].age = 25;
  headless::ClearCalls();
  // At age 25 the text is drawn with blend 200, 40 left of screenX, and 35 above screenY without
  // the 60 of popupHeight. The blend goes back to (0, 0) afterwards.
  c.DrawPopups(0);
  const auto& calls = headless::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "Gfx_SetBlend");
  EXPECT_EQ(calls[0].args, (std::vector<double>{1, 200}));
  EXPECT_EQ(calls[1].op, "Font_Draw");
  EXPECT_EQ(calls[1].text, "DODGE");
  EXPECT_EQ(calls[1].args[0], 260);
  EXPECT_EQ(calls[1].args[1], 400 - 35);
  EXPECT_EQ(static_cast<unsigned>(calls[1].args[2]), Gfx_Color(200, 200, 255));
  EXPECT_EQ(calls[1].args[3], PopupFont);
  EXPECT_EQ(calls[2].args, (std::vector<double>{0, 0}));
}

TEST_F(HitDisplayTest, ExpiringPopupsDoNotSkipTheirNeighbours) {
  TestChara c;
  // Each popup's value equals its age. Both age-50 popups are drawn and dropped in this pass,
  // while the 10 and 3 ones survive one frame older, in order.
  for (int age : {50, 10, 50, 3}) c.popups.push_back({age, age, true, false, false});
  c.DrawPopups(1);
  EXPECT_EQ(headless::CallsOf("Font_DrawFormat").size(), 4u);
  ASSERT_EQ(c.popups.size(), 2u);
  EXPECT_EQ(c.popups[0].value, 10);
  EXPECT_EQ(c.popups[0].age, 11);
  EXPECT_EQ(c.popups[1].value, 3);
  EXPECT_EQ(c.popups[1].age, 4);
}

// A spark kind's sheet number, its cell count, draw scale and lifetime; the lifetime is three
// frames per cell.
struct SparkCase {
  int kind;
  int effectSet;
  int cells;
  double scale;
  int frames;
};

TEST_F(HitDisplayTest, EachSparkKindCyclesItsCellsForItsLifetime) {
  // Each spark shows one cell every three frames, goes once through its sheet and vanishes. Four
  // cells last 12 frames, six last 18, and sheet 5's seven cells last 21. Kinds 3 and 4 use sheets
  // 4 and 3, and kinds 7 and 8 share sheet 7 at different scales.
  const SparkCase cases[] = {
      {1, 1, 4, 2.0, 12},   {2, 2, 6, 2.0, 18},   {3, 4, 6, 2.0, 18},  {4, 3, 6, 1.0, 18},
      {5, 5, 7, 1.0, 21},   {6, 6, 6, 2.0, 18},   {7, 7, 6, 1.0, 18},  {8, 7, 6, 2.0, 18},
      {9, 8, 6, 2.0, 18},   {10, 9, 6, 2.0, 18},  {11, 10, 6, 2.0, 18}, {12, 11, 6, 1.0, 18},
      {13, 13, 6, 2.0, 18}, {14, 12, 4, 2.0, 12}, {15, 14, 6, 2.0, 18},
  };
  for (const SparkCase& k : cases) {
    SCOPED_TRACE(k.kind);
    TestChara c;
    // Fields are x, y, timer and kind.
    c.hitEffects.push_back({10, 20, 0, k.kind});
    headless::ClearCalls();
    // The cap of 40 draws lies above every lifetime here, so an endless spark fails the count
    // instead of hanging.
    for (int i = 0; i < 40 && !c.hitEffects.empty(); ++i) c.DrawHitEffects();
    const auto draws = headless::CallsOf("Gfx_DrawRotated");
    ASSERT_EQ(static_cast<int>(draws.size()), k.frames);
    EXPECT_TRUE(c.hitEffects.empty());
    for (int t = 0; t < k.frames; ++t) {
      const std::string cell = "Images/Effects/damaged_effect" + std::to_string(k.effectSet) +
                               ".png#" + std::to_string(t / 3 % k.cells);
      ASSERT_EQ(draws[t].text, cell) << "frame " << t;
      EXPECT_EQ(draws[t].args[2], k.scale);
      EXPECT_EQ(draws[t].args[3], 0.0);
      EXPECT_EQ(draws[t].args[5], 1.0);  // transparent
      EXPECT_EQ(draws[t].args[6], 0.0);  // not mirrored
    }
  }
}

TEST_F(HitDisplayTest, SparkKindZeroAndUnknownKindsVanishUndrawn) {
  TestChara c;
  // Kind 0 and kinds outside 1 to 15 are dropped on the first draw without any Gfx_DrawRotated
  // call.
  for (int kind : {0, 16, -1}) c.hitEffects.push_back({10, 20, 0, kind});
  c.DrawHitEffects();
  EXPECT_TRUE(c.hitEffects.empty());
  EXPECT_TRUE(headless::CallsOf("Gfx_DrawRotated").empty());
}

TEST_F(HitDisplayTest, SparkIsDrawnWhereTheCharacterStood) {
  // The spark keeps the spot where the character was hit, with fractions truncated. With the view
  // clamped at the corner the offset is zero. With FreeCamera the view's corner becomes (-540,
  // -260), so the same spark moves 540 right and 260 down.
  AimCamera(100.0f, 100.0f, 3072, 2048);  // view clamped to the area's corner
  TestChara c;
  c.posX = 500.9f;
  c.posY = 300.2f;
  c.TakeHit(1, 0, HitKind::Normal, 1, nullptr);
  c.DrawHitEffects();
  FreeCamera = true;  // the view follows the target past the edge
  c.DrawHitEffects();
  const auto draws = headless::CallsOf("Gfx_DrawRotated");
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].args[0], 500);
  EXPECT_EQ(draws[0].args[1], 300);
  EXPECT_EQ(draws[1].args[0], 500 + 540);
  EXPECT_EQ(draws[1].args[1], 300 + 260);
}

TEST_F(HitDisplayTest, FinishedSparksDoNotSkipTheirNeighbours) {
  TestChara c;
  // Kind 1 lasts 12 frames, so timer 11 draws its last frame and is dropped, and kind 0 is dropped
  // undrawn. The two survivors advance by one.
  c.hitEffects = {{0, 0, 11, 1}, {0, 0, 0, 1}, {0, 0, 11, 1}, {0, 0, 0, 0}, {0, 0, 5, 2}};
  c.DrawHitEffects();
  EXPECT_EQ(headless::CallsOf("Gfx_DrawRotated").size(), 4u);
  ASSERT_EQ(c.hitEffects.size(), 2u);
  EXPECT_EQ(c.hitEffects[0].timer, 1);
  EXPECT_EQ(c.hitEffects[1].timer, 6);
}

TEST_F(HitDisplayTest, HitSoundsByKindPlayOnlyWhenIdle) {
  const char* const sounds[] = {
      "hit_strike", "hit_strike", "hit_fire1",   "hit_fire2", "hit_light", "hit_light",
      "hit_fire1",  "hit_fire2",  nullptr,       "hit_fire1", "hit_windcut",
      "hit_windcut", "hit_light", "hit_fire2",   "hit_strike", "hit_light", nullptr,
  };
  // Kinds 8 and 16 play nothing and the others map to one of the hit sounds. The second call in a
  // row finds its sound still playing and adds no Snd_Play. AdvanceMs between kinds lets the
  // earlier sound finish, so each first call plays.
  for (int kind = 0; kind <= 16; ++kind) {
    SCOPED_TRACE(kind);
    headless::AdvanceMs(5000);  // everything earlier has finished
    headless::ClearCalls();
    TestChara c;
    c.PlayHitSound(kind);
    c.PlayHitSound(kind);
    const auto plays = headless::CallsOf("Snd_Play");
    if (sounds[kind] == nullptr) {
      EXPECT_TRUE(plays.empty());
      continue;
    }
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].text, std::string("Sounds/SE/SE_") + sounds[kind] + ".ogg");
    EXPECT_EQ(plays[0].args[1], 1.0);
    EXPECT_EQ(plays[0].args[2], 1.0);
  }
}

TEST_F(HitDisplayTest, CombatResourcesLoadWithTheirCellLayouts) {
  // Reset clears what SetUp loaded, so the load calls here are the only ones recorded.
  headless::Reset();
  LoadCombatSounds();
  LoadCombatImages();
  const auto sounds = headless::CallsOf("Snd_Load");
  ASSERT_EQ(sounds.size(), 8u);
  // All eight sounds load with the same second argument, 3.
  for (const auto& s : sounds) EXPECT_EQ(s.args[1], 3.0) << s.text;
  EXPECT_EQ(sounds[0].text, "Sounds/SE/SE_down.ogg");
  EXPECT_EQ(sounds[2].text, "Sounds/SE/SE_collection.ogg");
  EXPECT_TRUE(headless::IsLive(seHitWindcut));
  // Each global holds the handle of its own file.
  const std::pair<int, const char*> handles[] = {
      {seDown, "down"},           {seBreak, "break"},         {seCollection, "collection"},
      {seHitStrike, "hit_strike"}, {seHitFire1, "hit_fire1"}, {seHitFire2, "hit_fire2"},
      {seHitLight, "hit_light"},   {seHitWindcut, "hit_windcut"},
  };
  for (const auto& [handle, name] : handles) {
    EXPECT_EQ(headless::PathOf(handle), std::string("Sounds/SE/SE_") + name + ".ogg");
  }

  struct Sheet {
    std::string path;
    std::vector<double> layout;  // count, columns, rows, cell width, cell height
  };
  std::vector<Sheet> expected;
  for (int n = 1; n <= 14; ++n) {
    // Effect sheets are six 64-pixel cells in one row. Sheets 1 and 12 have four cells, and sheet
    // 5 has seven cells laid out six across in two rows.
    std::vector<double> layout = {6, 6, 1, 64, 64};
    if (n == 1 || n == 12) layout = {4, 4, 1, 64, 64};
    if (n == 5) layout = {7, 6, 2, 64, 64};
    expected.push_back({"Images/Effects/damaged_effect" + std::to_string(n) + ".png", layout});
  }
  expected.push_back({"Images/Character/Marker.png", {5, 5, 1, 128, 128}});
  expected.push_back({"Images/Character/SideMark.png", {20, 4, 5, 128, 128}});
  expected.push_back({"Images/Character/Down.png", {5, 5, 1, 64, 64}});
  expected.push_back({"Images/Character/Barrier.png", {3, 3, 1, 128, 128}});
  expected.push_back({"Images/Character/Barrier2.png", {3, 3, 1, 128, 128}});
  const auto images = headless::CallsOf("Gfx_LoadImageCells");
  ASSERT_EQ(images.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(images[i].text, expected[i].path);
    EXPECT_EQ(images[i].args, expected[i].layout) << expected[i].path;
  }
  // damagedEffectCells is indexed by sheet minus one, then cell, so [4][6] is sheet 5's seventh
  // cell, the one on its second row. SideMarkCell(4, 3) resolves to cell 19, the last of
  // SideMark's 20.
  EXPECT_EQ(headless::PathOf(damagedEffectCells[4][6]), "Images/Effects/damaged_effect5.png#6");
  EXPECT_EQ(headless::PathOf(barrier2Cells[2]), "Images/Character/Barrier2.png#2");
  EXPECT_EQ(headless::PathOf(downCells[4]), "Images/Character/Down.png#4");
  EXPECT_EQ(headless::PathOf(sideMarkCells[SideMarkCell(4, 3)]), "Images/Character/SideMark.png#19");
}

}  // namespace
