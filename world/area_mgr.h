// The area the world scenes stand on: its background picture and animated layers,
// the battle floor of 5 x 5 tiles, the drifting sparkles, the camera that follows one
// point, and the walkable-floor test every step of every character goes through.
#pragma once

#include <vector>

// Camera state shared by every world-anchored draw of the game.
extern int CurrentAreaId;     // id of the loaded area (0..11)
extern float* CameraTargetX;  // the followed point, bound by AreaMgr::Load
extern float* CameraTargetY;
extern int AreaWidth;         // size of the area's main picture, read at load
extern int AreaHeight;
extern bool FreeCamera;       // true: follow the target without clamping to the picture

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// World to screen. The X/Y pair always clamps the view to the picture; WorldToScreen
// follows the target unclamped while FreeCamera is set.
int WorldToScreenX(int x);
int WorldToScreenY(int y);
void WorldToScreen(float x, float y, int* sx, int* sy);

struct Sparkle {
  int x;  // world
  int y;
  int kind;  // 0..2
  int age;   // frames drawn so far
};

class AreaMgr {
 public:
  static constexpr int kTileCount = 25;
  static constexpr int kMonoLayerCount = 100;
  static constexpr int kMaxSparkles = 201;

  // The single object, created zero-filled on first use.
  static AreaMgr& Instance();
  // Ends the object (the event scene does this when it finishes); the next Instance()
  // starts a fresh one with no sparkles.
  static void Destroy();

  void Load(int areaId, float* followX, float* followY, bool fullFloor);
  // Loads the pictures of CurrentAreaId; scene reloads call it alone.
  void LoadImages();
  void FreeImages();

  // Called once a frame after frameCount (and eventFrames) advanced, before tickCount.
  void UpdateCamera();
  void DrawBack();   // behind the characters
  void DrawFront();  // in front of them

  // monoLayers[i] at the screen point, then layers[i] over it at overlayAlpha.
  void DrawLayerPair(int x, int y, int i);
  // A floor tile picture centred 20 pixels below the world point.
  void DrawTile(int x, int y, int image);

  // True when the world point lies outside the walkable floor of CurrentAreaId.
  bool IsBlocked(float x, float y) const;
  // Writes a random free point for areas 4, 6, 8, 9 and 10; leaves x, y alone otherwise.
  void RandomSpawnPoint(float* x, float* y, bool onTileCentre) const;

  int frameCount = 0;  // floor-tile pulse
  int tickCount = 0;   // layer animations
  float bgCenterX = 0.0f;  // screen position of the picture's centre
  float bgCenterY = 0.0f;
  int bgImage = 0;
  std::vector<int> layers;
  int monoLayers[kMonoLayerCount] = {};
  int backAnim1 = 0;
  int backAnim2 = 0;
  int tileImageBase = 0;
  int tileImageTop = 0;
  int overlayAlpha = 0;  // area 3 cross-fade, 0..255
  int floorTiles[kTileCount] = {};  // entry 5 * row + column; 1 present, 0 hole
  bool eventTriggered = false;      // starts the light-up of area 5
  int eventFrames = 0;
  bool fullFloor = false;
  std::vector<Sparkle> sparkles;

 private:
  bool LayersReady() const;
  void BuildFloor();
  void DrawSparkles();
  void DrawFloor();
  void DrawBackLounge();
  void DrawBackLaboratory();
  void DrawBackMemory();
  void DrawBackLastField();
  void DrawBackHall();
  void DrawBackBattle();
  void DrawBattleFog(int image, int moved, bool first);
  void DrawBackGarden();
  void DrawFrontLounge();
  void DrawFrontMemory();
  void DrawFrontBattle();
  void DrawFrontGarden();
};
