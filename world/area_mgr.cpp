// The area object's life, loading and walkable-floor queries.
#include "world/area_mgr.h"

#include <memory>

#include "app/platform.h"
#include "app/save.h"
#include "world/area_catalogue.h"
#include "world/area_walls.h"

namespace {

// A function-local static holds the one AreaMgr, so Instance and Destroy share it; Destroy leaves
// it empty and the next Instance builds a new one.
std::unique_ptr<AreaMgr>& Slot() {
  static std::unique_ptr<AreaMgr> instance;
  return instance;
}

// Fills entries from load.first on. A load with cells 0 is one whole picture; otherwise the
// sheet's cell handles go into consecutive entries, and the range check assumes it fills cells
// entries. A load that starts below 0 or would run past entryCount is skipped. Example: first 98
// and cells 4 against 100 entries gives 102 > 100, so nothing of that sheet loads.
void LoadInto(std::span<const LayerLoad> loads, int* entries, int entryCount) {
  for (const LayerLoad& load : loads) {
    const int count = load.cells == 0 ? 1 : load.cells;
    if (load.first < 0 || load.first + count > entryCount) continue;
    if (load.cells == 0) {
      entries[load.first] = Gfx_LoadImage(load.path);
    } else {
      Gfx_LoadImageCells(load.path, load.cells, load.columns, load.rows, load.cellW, load.cellH,
                         entries + load.first);
    }
  }
}

// A random search that finds nothing in this many draws gives up rather than hang the
// frame; with the game's floors a free point turns up within a handful of draws.
constexpr int kMaxSpawnDraws = 10000;

}  // namespace

AreaMgr& AreaMgr::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<AreaMgr>();
  return *slot;
}

void AreaMgr::Destroy() { Slot().reset(); }

// LoadImages must come before Gfx_ImageSize, since the size is read from the freshly loaded
// bgImage; AreaWidth and AreaHeight then bound the camera clamp. The follow pointers are stored,
// not copied, so the floats they point to must outlive the area. The counters restart so
// animations begin at frame 0.
void AreaMgr::Load(int areaId, float* followX, float* followY, bool full) {
  CurrentAreaId = areaId;
  overlayAlpha = 0;
  fullFloor = full;
  LoadImages();
  int w = 0, h = 0;
  Gfx_ImageSize(bgImage, &w, &h);
  AreaWidth = w;
  AreaHeight = h;
  BuildFloor();
  CameraTargetX = followX;
  CameraTargetY = followY;
  frameCount = 0;
  tickCount = 0;
  eventTriggered = false;
  eventFrames = 0;
}

void AreaMgr::LoadImages() {
  const AreaPictures& row = PicturesOfArea(CurrentAreaId);
  // Both general layer lists below index into this one vector and are range-checked against its
  // new size.
  layers.resize(row.layerCount, 0);
  // Ids without an area get no picture rather than keep the last area's size.
  bgImage = row.background != nullptr ? Gfx_LoadImage(row.background) : -1;
  LoadInto(row.layers, layers.data(), static_cast<int>(layers.size()));
  LoadInto(row.moreLayers, layers.data(), static_cast<int>(layers.size()));
  LoadInto(row.monoLayers, monoLayers, kMonoLayerCount);
  if (row.tileBase != nullptr) tileImageBase = Gfx_LoadImage(row.tileBase);
  if (row.tileTop != nullptr) tileImageTop = Gfx_LoadImage(row.tileTop);
  // These two pictures are loaded for every area, whatever its row says.
  backAnim1 = Gfx_LoadImage("Images/Lounge/Lounge_Backanim.png");
  backAnim2 = Gfx_LoadImage("Images/Lounge/Lounge_Backanim2.png");
}

void AreaMgr::FreeImages() {
  Gfx_FreeImage(bgImage);
  for (int& handle : layers) Gfx_FreeImage(handle);
  for (int& handle : monoLayers) Gfx_FreeImage(handle);
  Gfx_FreeImage(backAnim1);
  Gfx_FreeImage(backAnim2);
  Gfx_FreeImage(tileImageBase);
  Gfx_FreeImage(tileImageTop);
}

// The tile layout comes from the mission number, not from CurrentAreaId.
void AreaMgr::BuildFloor() { FloorLayoutOfBattle(Progress.missionNumber, fullFloor, floorTiles); }

bool AreaMgr::IsBlocked(float x, float y) const { return AreaBlocks(CurrentAreaId, floorTiles, x, y); }

void AreaMgr::RandomSpawnPoint(float* x, float* y, bool onTileCentre) const {
  switch (CurrentAreaId) {
    case 4: {
      // A diamond-shaped band: px picks a column, and the band's y limits widen up to px 1535 and
      // narrow after it. Example: px 1000 gives half 500, lo 670 and hi 1310, so py =
      // Sys_Random(440) + 770. No IsBlocked test is made here; the band alone keeps the point on
      // the floor.
      const int px = Sys_Random(1800) + 530;
      const float half = static_cast<float>(px) / 2.0f;
      const int lo = px < 1535 ? static_cast<int>(1170.0f - half) : static_cast<int>(half - 370.0f);
      const int hi = px < 1535 ? static_cast<int>(half + 810.0f) : static_cast<int>(2350.0f - half);
      const int py = Sys_Random(hi - lo - 200) + lo + 100;
      *x = static_cast<float>(px);
      *y = static_cast<float>(py);
      return;
    }
    case 6: {
      // Fallback: the middle of the battlefield, inside every wall.
      float px = 1534.0f, py = 1008.0f;
      // Each rejected draw is counted, so a floor with no free point ends at the fallback after
      // kMaxSpawnDraws tries.
      for (int draw = 0; draw < kMaxSpawnDraws; ++draw) {
        const float cx = static_cast<float>(Sys_Random(1240) + 914);
        const float cy = static_cast<float>(Sys_Random(619) + 699);
        if (!IsBlocked(cx, cy)) {
          px = cx;
          py = cy;
          break;
        }
      }
      *x = px;
      *y = py;
      return;
    }
    case 8:
    case 9:
    case 10: {
      // Fallback: the first present tile's centre, or the grid's middle on a floor with no tile.
      int fallbackTile = 12;
      for (int i = 0; i < kTileCount; ++i) {
        if (floorTiles[i] != 0) {
          fallbackTile = i;
          break;
        }
      }
      // The index splits back as row = i / 5 and column = i % 5, matching floorTiles' 5 * row +
      // column layout.
      float px = static_cast<float>(TileCentreX(fallbackTile / 5, fallbackTile % 5));
      float py = static_cast<float>(TileCentreY(fallbackTile / 5, fallbackTile % 5));
      for (int draw = 0; draw < kMaxSpawnDraws; ++draw) {
        if (onTileCentre) {
          const int a = Sys_Random(4);
          const int b = Sys_Random(4);
          // A hole costs a draw and retries, so the loop bound also covers a floor with few tiles.
          if (floorTiles[5 * a + b] == 0) continue;
          px = static_cast<float>(TileCentreX(a, b));
          py = static_cast<float>(TileCentreY(a, b));
          break;
        }
        // The same diamond band as area 4, with this grid's constants. Example: cx 1000 gives lo
        // 550 and hi 1490, so cy = Sys_Random(740) + 650. Only the tile under the point is checked
        // here, not the walls.
        const int cx = Sys_Random(2592) + 240;
        const float half = static_cast<float>(cx) / 2.0f;
        const int lo = cx < 1536 ? static_cast<int>(1050.0f - half) : static_cast<int>(half - 486.0f);
        const int hi = cx < 1536 ? static_cast<int>(half + 990.0f) : static_cast<int>(2526.0f - half);
        const int cy = Sys_Random(hi - lo - 200) + lo + 100;
        if (floorTiles[FloorTileIndex(static_cast<float>(cx), static_cast<float>(cy))] == 0) continue;
        px = static_cast<float>(cx);
        py = static_cast<float>(cy);
        break;
      }
      *x = px;
      *y = py;
      return;
    }
    default:
      return;
  }
}
