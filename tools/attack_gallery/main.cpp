// attack_gallery: draws every attack-object kind at a few moments of its life on a battle
// floor, the dropped items and collection marks, and the status display in a few states,
// with the real SDL backend off screen, one PNG per sheet.
//
//   attack_gallery [--data DIR] [--out DIR]
//
// DIR for --data is the data folder with Images (default: the current folder); --out is
// where the pictures go (default: attack_gallery in the current folder).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/gallery_support/gallery_args.h"
#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"

namespace fs = std::filesystem;

namespace {

// The battle floor's middle; the camera looks at it.
constexpr float kCentreX = 1536.0f;
constexpr float kCentreY = 1024.0f;
// These are passed by address to AreaMgr::Load as the point to follow, so they must outlive the
// area manager; nothing here moves them from the centre.
float followX = kCentreX;
float followY = kCentreY;

// Filled in main from sheets of 64×64 cells: 20 player cells laid out 4×5 and 16 enemy cells laid
// out 4×4. Only cell 4 of each is ever drawn.
int playerCells[20];
int enemyCells[16];
// Stays -1 until main calls Font_Create, so Label works only after that.
int labelFont = -1;

// Stands still and shows the first cell of the first enemy kind.
class Dummy : public Enemy {
 public:
  Dummy(float x, float y) : Enemy(static_cast<int>(x), static_cast<int>(y), 1) {
    hp = maxHp = 100;
    footOffset = 20;
    AddBodyPoint(0, 20);
  }
  void Setup() override {}
  void Update() override {}
  void Animate() override {}
  // This uses screenX/screenY as PlaceCharacters set them; Update does nothing, so they never
  // change.
  void Draw() override { Gfx_DrawRotated(screenX, screenY, 1.0, 0.0, enemyCells[4], 1); }
};

// World point of a screen point under the fixed camera.
float WorldX(int sx) { return kCentreX - 640.0f + static_cast<float>(sx); }
// Screen point (640, 360) maps to the floor's middle (1536, 1024), and (0, 0) maps to (896, 664).
float WorldY(int sy) { return kCentreY - 360.0f + static_cast<float>(sy); }

void Label(int x, int y, const std::string& text) {
  Font_Draw(x, y, text.c_str(), Gfx_Color(255, 255, 255), labelFont, Gfx_Color(0, 0, 0));
}

// One kind at one moment: spawned, placed on the screen and aged to frame t.
struct Moment {
  int kind;
  int facing;
  int t;
  int sx, sy;  // where on the screen it stands
};

void DrawMoment(const Moment& m) {
  AttackManager& mgr = AttackManager::Instance();
  // Kinds 20 and above are spawned as player objects; lower kinds are spawned as enemy objects.
  const bool players = m.kind >= 20;
  // The image table is chosen by kind, and kinds not named below pass nullptr. Kind 2 passes its
  // one image by address.
  const int* images = nullptr;
  if (m.kind == 0) images = mgr.enemy1AttackCells;
  if (m.kind == 1) images = mgr.enemy2AttackCells;
  if (m.kind == 2) images = &mgr.blackImage;
  if (m.kind == 20) images = mgr.arrowCells;
  if (m.kind >= 22 && m.kind <= 24) images = mgr.shadowCells;
  if (m.kind == 25) images = mgr.floorCells;
  if (m.kind == 30) images = mgr.bulletCells;
  if (m.kind == 34) images = mgr.circleCells;
  AttackObject o(players ? AttackOwner::Player : AttackOwner::Enemy, m.kind, WorldX(m.sx), WorldY(m.sy), 0,
                 m.facing, images, nullptr);
  o.CommonTail();
  // Set after CommonTail, so any age that CommonTail leaves is replaced by the moment's t.
  o.lifeFrames = m.t;
  o.Draw();
  // The caption sits 60 pixels left of and 70 pixels below the object's point, for example "kind
  // 20 f2 t100".
  Label(m.sx - 60, m.sy + 70, "kind " + std::to_string(m.kind) + " f" + std::to_string(m.facing) + " t" +
                                  std::to_string(m.t));
}

void DrawFloor() {
  Sys_ClearScreen();
  AreaMgr::Instance().DrawBack();
}

bool Shot(const fs::path& out, const std::string& name) {
  const std::string path = (out / (name + ".png")).string();
  const bool ok = sdl_backend::SaveBackBufferPng(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  // The back buffer is saved before it is presented, so the PNG holds the frame just drawn.
  Sys_Present();
  return ok;
}

// A sheet per row group: each row one kind (or facing) at five moments of its life.
struct Row {
  int kind;
  int facing;
  int frames[5];
};

struct Sheet {
  const char* name;
  std::vector<Row> rows;
  bool withCharacters;  // the player and an enemy stand in the middle
};

// Each row draws one kind and facing at five life ages, left to right.
const Sheet kSheets[] = {
    {"enemy_bursts", {{0, 0, {0, 3, 6, 9, 11}}, {3, 0, {5, 20, 60, 1005, 1020}}, {4, 2, {1, 2, 3, 4, 5}}}, false},
    {"enemy_bombs", {{5, 0, {5, 30, 50, 56, 62}}, {6, 0, {5, 30, 50, 56, 62}}, {7, 0, {5, 15, 51, 54, 58}}}, false},
    {"enemy_blasts", {{8, 0, {1, 4, 7, 10, 13}}, {12, 0, {3, 15, 25, 33, 42}}, {13, 0, {1, 5, 9, 13, 19}}}, false},
    {"enemy_movers", {{9, 0, {3, 6, 9, 505, 515}}, {11, 5, {3, 6, 9, 12, 15}}, {4, 0, {1, 4, 7, 10, 13}}}, false},
    {"enemy_rollers", {{18, 2, {3, 15, 24, 30, 1005}}, {18, 0, {30, 35, 40, 45, 50}}, {18, 1, {30, 35, 40, 45, 50}}},
     false},
    {"enemy_drain", {{16, 0, {10, 40, 95, 155, 165}}}, true},
    {"enemy_heal", {{14, 0, {0, 5, 10, 15, 20}}}, true},
    {"player_arrow", {{20, 2, {0, 4, 8, 100, 296}}, {20, 0, {0, 4, 8, 100, 296}}, {30, 2, {0, 6, 12, 20, 30}}}, false},
    {"player_shadows", {{22, 0, {0, 3, 6, 9, 12}}, {23, 1, {0, 3, 6, 9, 12}}, {24, 2, {0, 3, 6, 9, 12}}}, false},
    {"player_floor_barrier", {{25, 0, {2, 10, 500, 1012, 1018}}, {34, 0, {3, 12, 20, 40, 55}}}, false},
};

// Kinds too large to share a picture, at the moments worth seeing.
const Moment kWide[] = {
    {1, 0, 9, 640, 560},  {1, 0, 60, 640, 600}, {2, 0, 150, 640, 360},  {2, 0, 350, 640, 360},
    {10, 0, 56, 640, 360}, {10, 0, 108, 640, 360}, {10, 0, 160, 640, 360}, {19, 2, 8, 300, 200},
    {19, 1, 60, 900, 200}, {19, 3, 205, 300, 600},
};

// BattleEnemies holds raw pointers into this vector, so it has to live until main ends.
std::vector<std::unique_ptr<Dummy>> dummies;
Player player;

void PlaceCharacters() {
  // Screen (640, 420) gives world (1536, 1084), just below the floor's middle.
  player.posX = WorldX(640);
  player.posY = WorldY(420);
  WorldToScreen(player.posX, player.posY, &player.screenX, &player.screenY);
  for (auto& d : dummies) WorldToScreen(d->posX, d->posY, &d->screenX, &d->screenY);
}

void DrawCharacters() {
  Gfx_DrawRotated(player.screenX, player.screenY, 1.0, 0.0, playerCells[4], 1);
  for (auto& d : dummies) d->Draw();
}

int DrawSheets(const fs::path& out) {
  int failures = 0;
  for (const Sheet& sheet : kSheets) {
    DrawFloor();
    if (sheet.withCharacters) DrawCharacters();
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
      const Row& row = sheet.rows[r];
      for (int c = 0; c < 5; ++c) {
        // A one-row sheet is drawn at y 300; otherwise rows sit at y 130, 350 and 570. Columns sit
        // at x 140, 390, 640, 890 and 1140.
        const int sy = sheet.rows.size() == 1 ? 300 : 130 + 220 * static_cast<int>(r);
        DrawMoment({row.kind, row.facing, row.frames[c], 140 + 250 * c, sy});
      }
    }
    if (!Shot(out, sheet.name)) ++failures;
  }
  int n = 0;
  for (const Moment& m : kWide) {
    DrawFloor();
    DrawMoment(m);
    // The running n keeps repeated kinds apart: wide_kind1_0, wide_kind1_1, wide_kind2_2, and so
    // on.
    if (!Shot(out, "wide_kind" + std::to_string(m.kind) + "_" + std::to_string(n++))) ++failures;
  }
  return failures;
}

int DrawDrops(const fs::path& out) {
  DropMgr& drops = DropMgr::Instance();
  // Initialised with no player. For each of drop kinds 0 to 3, one item lies at screen y 150 and a
  // second at y 350 is marked picked with timer 6, which shows the picked flash.
  drops.Init(nullptr);
  for (int k = 0; k < 4; ++k) {
    drops.SpawnDrop(k, static_cast<int>(WorldX(200 + 250 * k)), static_cast<int>(WorldY(150)));
    drops.SpawnDrop(k, static_cast<int>(WorldX(200 + 250 * k)), static_cast<int>(WorldY(350)));
    drops.items.back().picked = true;
    drops.items.back().timer = 6;
  }
  for (int m = 0; m < 5; ++m) {
    drops.SpawnCollectMark(WorldX(150 + 240 * m), WorldY(560));
    // Marks at x 150, 390, 630, 870 and 1110 get timers 2, 12, 22, 32 and 42.
    drops.collectMarks.back().timer = 2 + 10 * m;
  }
  DrawFloor();
  for (int i = 0; i < drops.EntryCount(); ++i) drops.DrawEntry(i);
  Label(60, 220, "items lying");
  Label(60, 420, "items picked (flash)");
  Label(60, 640, "collection marks, timers 2..42");
  const bool ok = Shot(out, "drops");
  // DrawHud gets the manager again through Instance and calls Init on it.
  DropMgr::Destroy();
  return ok ? 0 : 1;
}

struct HudState {
  const char* name;
  int hp, sp;
  int skills[3];
  int magcells;
  // Each age becomes one flash on skill slot 1.
  std::vector<int> flashAges;  // on slot 1
  bool popups;
};

// These states cover hp 0, full and half hp, and the large magcell counts 9999999 and 10000000.
const HudState kHudStates[] = {
    {"hud_full", 1000, 200, {5, 1, 7}, 1234, {3, 18}, false},
    {"hud_low", 0, 149, {0, 7, 25}, 9999999, {}, true},
    {"hud_half", 500, 20, {6, 4, 20}, 10000000, {29}, false},
};

int DrawHud(const fs::path& out) {
  BattleHud& hud = BattleHud::Instance();
  hud.Init();
  int failures = 0;
  for (const HudState& s : kHudStates) {
    player.hp = s.hp;
    player.maxHp = 1000;
    player.sp = s.sp;
    player.maxSp = 200;
    hud.Bind(&player);
    // Copies the three skill ids into the first three equipped slots.
    std::copy(std::begin(s.skills), std::end(s.skills), Progress.equippedSkills);
    hud.skillFlashes.clear();
    for (int age : s.flashAges) hud.skillFlashes.push_back({1, age});
    DropMgr& drops = DropMgr::Instance();
    drops.Init(nullptr);
    if (s.popups) {
      // Each age is set on the popup that is last in the list right after its call: 10 for the
      // award and 40 for the drain.
      drops.AwardMagcells(500);
      drops.cellPopups.back().age = 10;
      drops.DrainMagcells(30);
      drops.cellPopups.back().age = 40;
    }
    // Assigned after the award and drain, so the HUD shows s.magcells whatever those calls
    // changed.
    Progress.magcells = s.magcells;
    DrawFloor();
    DrawCharacters();
    hud.Draw();
    drops.DrawCellPopups();
    if (!Shot(out, s.name)) ++failures;
    // Destroyed at the end of each state, so popups never carry over into the next picture.
    DropMgr::Destroy();
  }
  BattleHud::Destroy();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = gallery::ParseArgs(argc, argv, "attack_gallery");
  // Exits with 2 for bad arguments; later failures (platform start or any picture) exit with 1.
  if (!parsed) return 2;
  const fs::path out = *parsed;
  if (!sdl_backend::StartOffscreen(1)) {
    std::fprintf(stderr, "attack_gallery: the platform did not start\n");
    return 1;
  }

  Sys_RegisterFontFile("Font/mplus-1c-black.ttf");
  Sys_RegisterFontFile("Font/mplus-1c-medium.ttf");
  Progress.missionNumber = 1;
  AreaMgr::Instance().Load(8, &followX, &followY, true);
  AreaMgr::Instance().UpdateCamera();
  AttackManager::Instance().LoadImages();
  LoadCombatImages();
  Gfx_LoadImageCells("Images/Character/Player.png", 20, 4, 5, 64, 64, playerCells);
  Gfx_LoadImageCells("Images/Character/Enemy0.png", 16, 4, 4, 64, 64, enemyCells);
  // Must exist before any Label call.
  labelFont = Font_Create("M+ 1c black", 16, 4, 3);
  dummies.push_back(std::make_unique<Dummy>(WorldX(400), WorldY(300)));
  dummies.push_back(std::make_unique<Dummy>(WorldX(900), WorldY(320)));
  // Registered as the battle's enemies, with CurrentPlayer set next, so game code that looks these
  // up finds the dummies and the player.
  for (auto& d : dummies) BattleEnemies.push_back(d.get());
  CurrentPlayer = &player;
  PlaceCharacters();

  // Each call returns its count of failed pictures, and all three always run.
  int failures = DrawSheets(out) + DrawDrops(out) + DrawHud(out);
  // BattleHud and DropMgr were already destroyed inside their drawing functions.
  AttackManager::Destroy();
  AreaMgr::Destroy();
  Sys_End();
  return failures == 0 ? 0 : 1;
}
