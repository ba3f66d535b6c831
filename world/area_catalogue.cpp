/*
 * Constant tables say what each area id from 0 to 11 loads: a background, how many layer entries
 * it needs, and lists of pictures that each fill entries from their `first` slot, either one whole
 * picture or cells cut from a sheet. PicturesOfArea looks an area up by id, and
 * FloorLayoutOfBattle turns a battle number into a 25-entry floor mask. The slot numbers here must
 * match the layer indices the draw code reads. In every area entry, layerCount is one past the
 * highest slot filled.
 */
#include "world/area_catalogue.h"

#include <array>

namespace {

// A whole picture fills only entry `first`; zero cells says it is not cut.
constexpr LayerLoad Whole(int first, const char* path) { return {first, path, 0, 0, 0, 0, 0}; }
// Cuts `cells` cells of w by h pixels from a sheet laid out in `columns` by `rows`. For example,
// kLounge's 6 by 2 wall sheet gives 7 cells from entry 1, so it fills entries 1 to 7.
constexpr LayerLoad Cells(int first, const char* path, int cells, int columns, int rows, int w, int h) {
  return {first, path, cells, columns, rows, w, h};
}

// Area 0. Entries 26 to 32 are the rest-effect cells the lounge cycles through, 33 and 34 are the
// two wall-bar cells, and 38 and 39 are the back and front fog strips. A layerCount of 40 reaches
// entry 39.
constexpr LayerLoad kLounge[] = {
    Whole(0, "Images/Lounge/Lounge_AllBack.png"),
    Cells(1, "Images/Lounge/Lounge_Wall1.png", 7, 6, 2, 512, 512),
    Whole(8, "Images/Lounge/Background_Lounge2_parts.png"),
    Cells(26, "Images/Lounge/Lounge_Rest_Effect.png", 7, 6, 2, 512, 512),
    Cells(33, "Images/Lounge/Lounge_Wall1_Bar.png", 2, 2, 1, 126, 126),
    Whole(37, "Images/Lounge/Lounge_Mark.png"),
    Whole(38, "Images/Lounge/Background_Lounge2_fog.png"),
    Whole(39, "Images/Lounge/Background_Lounge2_fog2.png"),
};

// Area 2. Entries 9 to 13 are the door frames DrawBackLaboratory picks from, 14 is the part behind
// them, 17 to 21 are the tank cells and glow, and 22 to 26 are the ramp cells.
constexpr LayerLoad kLaboratory[] = {
    Cells(0, "Images/Lounge/Lounge_Vode_parts1.png", 9, 6, 2, 300, 200),
    Cells(9, "Images/Lounge/Lounge_Vode_parts2.png", 6, 6, 1, 256, 256),
    Cells(17, "Images/Lounge/Lounge_Vode_parts5.png", 5, 5, 1, 128, 128),
    Cells(22, "Images/Lounge/Lounge_Vode_ramp.png", 5, 5, 1, 120, 120),
    Whole(27, "Images/Lounge/Lounge_Vode_board.png"),
    Whole(28, "Images/Lounge/Lounge_Vode_board2.png"),
};

// Area 3. The sheet's ten cells fill entries 16 to 25, so layerCount is 26.
constexpr LayerLoad kMemory[] = {
    Whole(0, "Images/Lounge/Background_Lounge4.png"),
    Cells(16, "Images/Lounge/Background_Lounge4_material2.png", 10, 5, 2, 200, 250),
};
// Uses the same slots as kMemory, so monoLayers[i] is the mono picture DrawLayerPair draws beneath
// layers[i].
constexpr LayerLoad kMemoryMono[] = {
    Whole(0, "Images/Lounge/Background_Lounge4_mono.png"),
    Cells(16, "Images/Lounge/Background_Lounge4_material2_mono.png", 10, 5, 2, 200, 250),
};

// Areas 5 and 6 share the battlefield parts and differ in what follows them.
constexpr LayerLoad kLastFieldParts[] = {
    Whole(0, "Images/Battle/BattleArea_4_Parts1.png"),
    Whole(1, "Images/Battle/BattleArea_4_Parts2.png"),
    Cells(2, "Images/Battle/BattleArea_4_Parts3.png", 6, 6, 1, 180, 180),
    Whole(8, "Images/Battle/BattleArea_4_Parts4.png"),
    Whole(9, "Images/Battle/BattleArea_4_Parts5.png"),
    Whole(10, "Images/Battle/BattleArea_4_Parts6.png"),
    Whole(11, "Images/Battle/BattleArea_4_Parts7.png"),
    Whole(12, "Images/Battle/BattleArea_4_Parts8.png"),
};
// Area 5 adds one picture at entry 13, which makes its layerCount 14.
constexpr LayerLoad kLastFieldEvent[] = {
    Whole(13, "Images/Battle/BattleArea_4_Parts9.png"),
};
// Area 6 puts the 16-cell sheet at entries 13 to 28; DrawBackLastField blinks its cells 8 and 9
// (entries 21 and 22). The parts picture that area 5 keeps at 13 moves here to 29.
constexpr LayerLoad kLastFieldBattle[] = {
    Cells(13, "Images/Character/Vode.png", 16, 4, 4, 64, 64),
    Whole(29, "Images/Battle/BattleArea_4_Parts9.png"),
};

// Area 7 takes four cells into entries 0 to 3.
constexpr LayerLoad kHall[] = {
    Cells(0, "Images/Lounge/Background_Lounge4_material2.png", 4, 4, 1, 200, 250),
};

// Areas 8 to 10 each have four fog layers: entries 0 to 2 drift behind the floor from far to near,
// and entry 3 is the front fog.
constexpr LayerLoad kOrangeFog[] = {
    Whole(0, "Images/Common/Fog_orange.png"), Whole(1, "Images/Common/Fog_orange_2.png"),
    Whole(2, "Images/Common/Fog_orange_3.png"), Whole(3, "Images/Common/Fog_orange_fog.png"),
};
constexpr LayerLoad kRedFog[] = {
    Whole(0, "Images/Common/Fog_red.png"), Whole(1, "Images/Common/Fog_red_2.png"),
    Whole(2, "Images/Common/Fog_red_3.png"), Whole(3, "Images/Common/Fog_red_fog.png"),
};
constexpr LayerLoad kBlackFog[] = {
    Whole(0, "Images/Common/Fog_black.png"), Whole(1, "Images/Common/Fog_black_2.png"),
    Whole(2, "Images/Common/Fog_black_3.png"), Whole(3, "Images/Common/Fog_black_fog.png"),
};

constexpr LayerLoad kGarden[] = {
    Whole(0, "Images/Lounge/Background_Lounge5_1.png"),
    Whole(1, "Images/Lounge/Background_Lounge5_2.png"),
    Whole(2, "Images/Lounge/Background_Lounge5_3.png"),
};

// Returned for ids without an area. Its layerCount of 0 lets LayersReady pass at once.
const AreaPictures kNoArea{nullptr, 0, {}, {}, {}, nullptr, nullptr};

// Indexed by area id. Only ids 8 to 10 name floor tile pictures, and only area 3 has mono layers.
const std::array<AreaPictures, 12> kAreas = {{
    {"Images/Lounge/Background_Lounge2.png", 40, kLounge, {}, {}, nullptr, nullptr},
    kNoArea,
    {"Images/Lounge/Background_Lounge3.png", 29, kLaboratory, {}, {}, nullptr, nullptr},
    {"Images/Common/Reminiscence.png", 26, kMemory, {}, kMemoryMono, nullptr, nullptr},
    kNoArea,
    {"Images/Battle/BattleArea_4.png", 14, kLastFieldParts, kLastFieldEvent, {}, nullptr, nullptr},
    {"Images/Battle/BattleArea_4.png", 30, kLastFieldParts, kLastFieldBattle, {}, nullptr, nullptr},
    {"Images/Lounge/Background_Lounge4.png", 4, kHall, {}, {}, nullptr, nullptr},
    {"Images/Lounge/Lounge_AllBack.png", 4, kOrangeFog, {}, {}, "Images/Battle/BattleArea_Maptip1_1.png",
     "Images/Battle/BattleArea_Maptip1_2.png"},
    {"Images/Lounge/Lounge_AllBack_2.png", 4, kRedFog, {}, {}, "Images/Battle/BattleArea_Maptip2_1.png",
     "Images/Battle/BattleArea_Maptip2_2.png"},
    {"Images/Lounge/Lounge_AllBack_3.png", 4, kBlackFog, {}, {}, "Images/Battle/BattleArea_Maptip3_1.png",
     "Images/Battle/BattleArea_Maptip3_2.png"},
    {"Images/Lounge/Background_Lounge5.png", 3, kGarden, {}, {}, nullptr, nullptr},
}};

// Battle numbers from firstBattle through lastBattle, both inclusive, use these rows.
struct FloorLayout {
  int firstBattle;
  int lastBattle;
  const char* rows[5];  // columns 0..4 left to right
};

// Searched in order. Battle 17 and numbers below 1 or above 19 match no layout and keep the full
// floor. In battle 6, the first row "01110" drops tiles 0 and 4.
constexpr FloorLayout kFloorLayouts[] = {
    {1, 4, {"11100", "11100", "11100", "00000", "00000"}},
    {5, 7, {"01110", "11111", "01110", "00000", "00000"}},
    {8, 10, {"11110", "11110", "11110", "11110", "00000"}},
    {11, 13, {"11110", "01100", "01100", "11110", "00000"}},
    {14, 16, {"00100", "01110", "11111", "01110", "00100"}},
    {18, 18, {"01110", "11111", "11111", "11111", "01110"}},
    {19, 19, {"01010", "11111", "01110", "11111", "01010"}},
};

}  // namespace

// Out-of-range ids, negative ones included, get kNoArea instead of reading past the array.
const AreaPictures& PicturesOfArea(int areaId) {
  if (areaId < 0 || areaId >= static_cast<int>(kAreas.size())) return kNoArea;
  return kAreas[areaId];
}

// floorTiles must hold 25 ints. Every tile is set present first, so a full floor or a battle no
// layout covers leaves all 25 present. Otherwise the first layout whose range holds the number
// overwrites every entry.
void FloorLayoutOfBattle(int battleNumber, bool fullFloor, int* floorTiles) {
  for (int i = 0; i < 25; ++i) floorTiles[i] = 1;
  if (fullFloor) return;
  for (const FloorLayout& layout : kFloorLayouts) {
    if (battleNumber < layout.firstBattle || battleNumber > layout.lastBattle) continue;
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 5; ++column) {
        // Takes character `column` of row string `row`, reading each string left to right with row
        // 0 first, so row 2 column 3 lands in entry 13.
        floorTiles[5 * row + column] = layout.rows[row][column] == '1' ? 1 : 0;
      }
    }
    return;
  }
}
