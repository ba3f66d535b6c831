// The catalogue against the way the game cuts and places its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "tools/assetgen/catalogue.h"

namespace {

using assetpack::Entry;
using assetpack::kCatalogue;
using assetpack::Kind;

// Lowercases byte by byte. Each char goes through unsigned char because std::tolower on a negative
// char value is undefined.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Case-insensitive, as the game's file lookup is.
const Entry* FindLoose(std::string_view path) {
  // A linear scan that lowercases both sides for every entry. It returns the first match, or
  // nullptr when no path matches.
  for (const Entry& e : kCatalogue)
    if (Lower(e.path) == Lower(path)) return &e;
  return nullptr;
}

// Keys the map on the lowercased path, so two spellings that differ only in case collide.
TEST(AssetCatalogue, PathsAreUniqueEvenIgnoringCaseAndMatchTheirKind) {
  std::map<std::string, std::string_view> seen;
  for (const Entry& e : kCatalogue) {
    const std::string key = Lower(e.path);
    // emplace returns false when the key is already present. gtest streams the message only on
    // failure, so seen[key] then reads the earlier path rather than inserting a new one.
    EXPECT_TRUE(seen.emplace(key, e.path).second) << e.path << " clashes with " << seen[key];
    const bool image = e.path.starts_with("Images/") && e.path.ends_with(".png");
    const bool sound = e.path.starts_with("Sounds/") && e.path.ends_with(".ogg");
    // Image entries must be .png under Images/, and every other kind must be .ogg under Sounds/.
    EXPECT_TRUE(e.kind == Kind::Image ? image : sound) << e.path;
    if (e.kind == Kind::Image) {
      EXPECT_GT(e.cellW, 0) << e.path;
      EXPECT_GT(e.cellH, 0) << e.path;
      // The grid must have room for every cell. For example, 7 cells in a 6 × 2 grid fit in its 12
      // places.
      EXPECT_GE(e.columns * e.rows, e.cells) << e.path;
    }
    EXPECT_FALSE(e.shows.empty()) << e.path;
  }
}

// Every sheet the game cuts into cells, with the cut it uses. A sheet cut in two ways (an
// event and the lounge both use the crew's sheets) appears once per cut.
struct Cut {
  // One way the game slices a sheet: the cell count, the grid's columns and rows, and each cell's
  // size in pixels.
  const char* path;
  int cells, columns, rows, cellW, cellH;
};
// A path may repeat. Player_Attack.png is cut as 24 cells in 6 × 4 and as 10 cells in 5 × 2, both
// with 128-pixel cells, and each cut is checked on its own.
constexpr Cut kCuts[] = {
    {"Images/Character/Player.png", 20, 4, 5, 64, 64},
    {"Images/Character/Player_Attack.png", 24, 6, 4, 128, 128},
    {"Images/Character/Player_Attack.png", 10, 5, 2, 128, 128},
    {"Images/Character/Marker.png", 5, 5, 1, 128, 128},
    {"Images/Character/SideMark.png", 20, 4, 5, 128, 128},
    {"Images/Character/Down.png", 5, 5, 1, 64, 64},
    {"Images/Character/Barrier.png", 3, 3, 1, 128, 128},
    {"Images/Character/Barrier2.png", 3, 3, 1, 128, 128},
    {"Images/Effects/damaged_effect1.png", 4, 4, 1, 64, 64},
    {"Images/Effects/damaged_effect5.png", 7, 6, 2, 64, 64},
    {"Images/Effects/damaged_effect12.png", 4, 4, 1, 64, 64},
    {"Images/Effects/damaged_effect14.png", 6, 6, 1, 64, 64},
    {"Images/Battle/Item_HPRec.png", 4, 4, 1, 64, 64},
    {"Images/Battle/Item_SPDUp.png", 4, 4, 1, 64, 64},
    {"Images/Character/Enemy_CollectionCell.png", 9, 9, 1, 64, 128},
    {"Images/GUI/GUI_enemygauge.png", 3, 1, 3, 128, 32},
    {"Images/Character/Enemy0.png", 16, 4, 4, 64, 64},
    {"Images/Character/Enemy0_Attack.png", 10, 5, 2, 128, 128},
    {"Images/Character/Enemy1.png", 24, 4, 6, 64, 64},
    {"Images/Character/Enemy2.png", 42, 6, 7, 128, 128},
    {"Images/Effects/effect2.png", 6, 6, 1, 128, 128},
    {"Images/Effects/effect3.png", 6, 6, 1, 128, 128},
    {"Images/Character/Enemy1_Attack.png", 4, 4, 1, 64, 64},
    {"Images/Character/Enemy2_Attack.png", 9, 6, 2, 256, 256},
    {"Images/Character/Player_VUD_5.png", 9, 6, 2, 64, 64},
    {"Images/Character/Player_VUD_1.png", 12, 6, 2, 128, 128},
    {"Images/Character/Player_VUD_1_2.png", 12, 6, 2, 128, 128},
    {"Images/Character/Player_VUD_2.png", 6, 6, 1, 256, 256},
    {"Images/Character/Player_VUD_8.png", 7, 6, 2, 128, 128},
    {"Images/Character/Npc1.png", 4, 4, 1, 64, 64},
    {"Images/Character/Npc1.png", 8, 4, 2, 64, 64},
    {"Images/Character/Npc2.png", 10, 5, 2, 128, 128},
    {"Images/Character/Npc2.png", 15, 5, 3, 128, 128},
    {"Images/Character/Npc3.png", 10, 5, 2, 128, 128},
    {"Images/Character/Npc4.png", 8, 4, 2, 64, 64},
    {"Images/Character/Vode.png", 16, 4, 4, 64, 64},
    {"Images/Character/doctor.png", 4, 4, 1, 64, 64},
    {"Images/Lounge/Lounge_Wall1.png", 7, 6, 2, 512, 512},
    {"Images/Lounge/Lounge_Rest_Effect.png", 7, 6, 2, 512, 512},
    {"Images/Lounge/Lounge_Wall1_Bar.png", 2, 2, 1, 126, 126},
    {"Images/Lounge/Lounge_Vode_parts1.png", 9, 6, 2, 300, 200},
    {"Images/Lounge/Lounge_Vode_parts2.png", 6, 6, 1, 256, 256},
    {"Images/Lounge/Lounge_Vode_parts5.png", 5, 5, 1, 128, 128},
    {"Images/Lounge/Lounge_Vode_ramp.png", 5, 5, 1, 120, 120},
    {"Images/Lounge/Background_Lounge4_material2.png", 10, 5, 2, 200, 250},
    {"Images/Lounge/Background_Lounge4_material2.png", 4, 4, 1, 200, 250},
    {"Images/Lounge/Background_Lounge4_material2_mono.png", 10, 5, 2, 200, 250},
    {"Images/Battle/BattleArea_4_Parts3.png", 6, 6, 1, 180, 180},
    {"Images/Lounge/Lounge_Parts4.png", 12, 6, 2, 256, 256},
    {"Images/Lounge/Lounge_UpdateMachine.png", 12, 6, 2, 512, 512},
    {"Images/Lounge/Lounge_RestGate.png", 12, 6, 2, 512, 512},
    {"Images/Lounge/Lounge_Vode_rest.png", 12, 6, 2, 128, 128},
    // the attack objects' own sheets, cut by kind
    {"Images/Effects/EnemyAttack3.png", 15, 6, 3, 128, 128},
    {"Images/Effects/EnemyAttack4.png", 4, 4, 1, 64, 64},
    {"Images/Effects/EnemyAttack5.png", 17, 6, 3, 128, 128},
    {"Images/Effects/EnemyAttack6.png", 17, 6, 3, 128, 128},
    {"Images/Effects/EnemyAttack7.png", 6, 6, 1, 64, 64},
    {"Images/Effects/EnemyAttack8.png", 5, 5, 1, 128, 128},
    {"Images/Effects/EnemyAttack9.png", 3, 3, 1, 64, 64},
    {"Images/Effects/EnemyAttack10.png", 7, 7, 1, 256, 256},
    {"Images/Effects/EnemyAttack11.png", 3, 3, 1, 64, 64},
    {"Images/Effects/EnemyAttack12.png", 11, 6, 2, 64, 64},
    {"Images/Effects/EnemyAttack13.png", 11, 6, 2, 64, 64},
    {"Images/Effects/EnemyAttack14.png", 5, 5, 1, 64, 64},
    {"Images/Effects/EnemyAttack16.png", 16, 6, 3, 128, 128},
    {"Images/Effects/EnemyAttack18.png", 22, 6, 4, 64, 64},
    {"Images/Effects/EnemyAttack19.png", 35, 6, 6, 128, 128},
};

// Each cut needs the sheet to be at least columns × cellW wide and rows × cellH tall. For
// Enemy2.png that is 6 × 128 = 768 by 7 × 128 = 896. Lookup is case-insensitive, so a path spelled
// differently from the catalogue still matches.
TEST(AssetCatalogue, EverySheetHoldsEachCutTheGameMakesOfIt) {
  for (const Cut& cut : kCuts) {
    const Entry* e = FindLoose(cut.path);
    // ASSERT ends the whole test at the first path the catalogue lacks, since e is dereferenced
    // below.
    ASSERT_NE(e, nullptr) << cut.path;
    EXPECT_GE(e->Width(), cut.columns * cut.cellW) << cut.path;
    EXPECT_GE(e->Height(), cut.rows * cut.cellH) << cut.path;
    // the cells must line up with the painted grid, or the game cuts through the drawings
    EXPECT_EQ(e->cellW, cut.cellW) << cut.path;
    EXPECT_EQ(e->cellH, cut.cellH) << cut.path;
  }
}

// Paths that two places of the game spell differently reach one file through the lookup.
TEST(AssetCatalogue, DifferentlyCasedSpellingsReachOneFile) {
  // The first two differ only in the case of the folder name. All four must resolve through the
  // case-insensitive lookup.
  for (const char* path : {"Sounds/System/System01.ogg", "Sounds/SYSTEM/System01.ogg",
                           "Sounds/System/System_Lounge_stateup_decide2.ogg", "Images/Lounge/stateUpMenu_Main.png"})
    EXPECT_NE(FindLoose(path), nullptr) << path;
}

// Sizes the drawing rules depend on.
TEST(AssetCatalogue, PicturesHaveTheSizesTheirDrawingAssumes) {
  struct Size {
    const char* path;
    int w, h;  // 0 = any
  };
  // Full-screen pictures must be exactly 1280 × 720. The fog strips and the floor tile pin only
  // their width.
  const Size kSizes[] = {
      {"Images/Common/black.png", 1280, 720},          {"Images/Title/title.png", 1280, 720},
      {"Images/Title/titleMarker.png", 1280, 720},     {"Images/Lounge/Help_frame.png", 1280, 720},
      {"Images/Battle/Cell0effect.png", 1280, 720},    {"Images/Common/Reminiscence.png", 1280, 720},
      {"Images/Lounge/Background_Lounge4.png", 1280, 720},
      {"Images/Common/Fog_orange.png", 3000, 0},       {"Images/Common/Fog_red_fog.png", 3000, 0},
      {"Images/Common/Fog_black_3.png", 3000, 0},      {"Images/Lounge/Background_Lounge2_fog.png", 3000, 0},
      {"Images/Lounge/Background_Lounge5_3.png", 3000, 0},
      {"Images/Battle/BattleArea_Maptip1_1.png", 600, 0},
      {"Images/GUI/GUI_gauge.png", 319, 25},            {"Images/GUI/GUI_gauge_sp.png", 319, 25},
      {"Images/Battle/EnemyArrow.png", 32, 32},
  };
  for (const Size& s : kSizes) {
    const Entry* e = FindLoose(s.path);
    ASSERT_NE(e, nullptr) << s.path;
    // A zero dimension is skipped, so Fog_orange.png is checked for width 3000 with any height.
    if (s.w != 0) {
      EXPECT_EQ(e->Width(), s.w) << s.path;
    }
    if (s.h != 0) {
      EXPECT_EQ(e->Height(), s.h) << s.path;
    }
  }
  // The battle floor is a 5 x 5 diamond of 600 x 300 tiles centred on (1536, 1024): the
  // pictures behind it must reach past its corners (36..3036, 274..1774) and the screen.
  for (const char* back : {"Images/Lounge/Lounge_AllBack.png", "Images/Lounge/Lounge_AllBack_2.png",
                           "Images/Lounge/Lounge_AllBack_3.png", "Images/Battle/BattleArea_4.png"}) {
    // The corners follow from the floor: 5 × 600 / 2 = 1500 either side of 1536 gives 36..3036,
    // and 5 × 300 / 2 = 750 either side of 1024 gives 274..1774. A picture drawn from the origin
    // covers the near corners, so only the far edges are checked.
    const Entry* e = FindLoose(back);
    ASSERT_NE(e, nullptr);
    EXPECT_GE(e->Width(), 3036) << back;
    EXPECT_GE(e->Height(), 1774) << back;
  }
}

}  // namespace
