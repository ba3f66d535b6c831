// area_gallery: draws every area with the real SDL backend off screen and writes one
// PNG per view, so floors, walls and layers can be checked by eye against the walkable
// floor (the "walk" pictures dot every 16th pixel green where a character may stand
// and red where it may not).
//
//   area_gallery [--data DIR] [--out DIR]
//
// DIR for --data is the data folder with Images (default: the current folder); --out
// is where the pictures go (default: area_gallery in the current folder).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/gallery_support/gallery_args.h"
#include "app/platform.h"
#include "app/save.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"

namespace fs = std::filesystem;

namespace {

struct View {
  const char* name;
  float x, y;  // the followed point, as fractions of the area's size
};

constexpr View kViews[] = {
    {"topleft", 0.0f, 0.0f},
    {"centre", 0.5f, 0.5f},
    {"bottomright", 1.0f, 1.0f},
};

constexpr int kTicks[] = {300, 1700};

// Areas that exist, with the battle number whose floor they show.
struct Shown {
  int id;
  int battle;
};
constexpr Shown kAreas[] = {{0, 1}, {2, 7}, {3, 1}, {5, 20}, {6, 20}, {7, 1},
                            {8, 14}, {9, 11}, {10, 19}, {11, 1}};

float followX = 0.0f;
float followY = 0.0f;

void DrawWalkableDots() {
  const int cornerX = -WorldToScreenX(0);
  const int cornerY = -WorldToScreenY(0);
  const AreaMgr& area = AreaMgr::Instance();
  Gfx_SetBlend(1, 170);
  for (int sy = 8; sy < 720; sy += 16) {
    for (int sx = 8; sx < 1280; sx += 16) {
      const bool blocked = area.IsBlocked(static_cast<float>(sx + cornerX), static_cast<float>(sy + cornerY));
      Gfx_DrawBox(sx - 2, sy - 2, sx + 2, sy + 2, blocked ? Gfx_Color(255, 40, 40) : Gfx_Color(40, 255, 80), 1);
    }
  }
  Gfx_SetBlend(0, 0);
}

// Runs the area's counters as a scene would, for `frames` frames of which the last is
// drawn at tick `tick`, and keeps the picture of that one.
void RunTo(int tick, int frames, bool walk) {
  AreaMgr& area = AreaMgr::Instance();
  area.tickCount = std::max(0, tick - frames + 1);
  area.frameCount = area.tickCount;
  for (int f = 0; f < frames; ++f) {
    area.frameCount += 1;
    if (area.eventTriggered) area.eventFrames += 1;
    area.UpdateCamera();
    Sys_ClearScreen();
    area.DrawBack();
    area.DrawFront();
    if (walk && f == frames - 1) DrawWalkableDots();
    area.tickCount += 1;
    if (f < frames - 1) Sys_Present();
  }
}

bool Shot(const fs::path& out, const std::string& name) {
  const std::string path = (out / (name + ".png")).string();
  const bool ok = sdl_backend::SaveBackBufferPng(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  Sys_Present();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = gallery::ParseArgs(argc, argv, "area_gallery");
  if (!parsed) return 2;
  const fs::path out = *parsed;

  if (!sdl_backend::StartOffscreen(1)) {
    std::fprintf(stderr, "area_gallery: the platform did not start\n");
    return 1;
  }

  int failures = 0;
  for (const Shown& shown : kAreas) {
    Progress.missionNumber = shown.battle;
    AreaMgr& area = AreaMgr::Instance();
    followX = followY = 0.0f;
    FreeCamera = false;
    area.Load(shown.id, &followX, &followY, false);
    if (AreaWidth <= 0 || AreaHeight <= 0) {
      std::fprintf(stderr, "area_gallery: area %d has no background picture\n", shown.id);
      ++failures;
    }
    const std::string prefix = "area" + std::to_string(shown.id) + "_";
    for (const View& view : kViews) {
      followX = view.x * static_cast<float>(AreaWidth);
      followY = view.y * static_cast<float>(AreaHeight);
      for (int tick : kTicks) {
        RunTo(tick, 120, false);
        if (!Shot(out, prefix + view.name + "_t" + std::to_string(tick))) ++failures;
      }
      RunTo(600, 1, true);
      if (!Shot(out, prefix + view.name + "_walk")) ++failures;
    }
    // The few story-driven states of single areas.
    followX = static_cast<float>(AreaWidth) / 2;
    followY = static_cast<float>(AreaHeight) / 2;
    if (shown.id == 3) {
      for (int alpha : {0, 128, 255}) {
        area.overlayAlpha = alpha;
        RunTo(75, 1, false);
        if (!Shot(out, prefix + "overlay" + std::to_string(alpha))) ++failures;
      }
    }
    if (shown.id == 5) {
      area.eventTriggered = true;
      area.eventFrames = 100;
      RunTo(300, 60, false);
      if (!Shot(out, prefix + "lightup")) ++failures;
    }
    if (shown.id == 0 || shown.id == 8) {
      FreeCamera = true;
      followX = -300.0f;
      followY = -200.0f;
      RunTo(300, 1, false);
      if (!Shot(out, prefix + "freecamera")) ++failures;
      FreeCamera = false;
    }
    if (shown.id == 8) {
      area.FreeImages();
      area.Load(8, &followX, &followY, true);
      RunTo(300, 1, true);
      if (!Shot(out, prefix + "fullfloor_walk")) ++failures;
    }
    area.FreeImages();
  }
  AreaMgr::Destroy();
  Sys_End();
  return failures == 0 ? 0 : 1;
}
