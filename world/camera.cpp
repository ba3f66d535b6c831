// The camera globals and the world-to-screen conversions.
#include "world/area_mgr.h"

int CurrentAreaId = 0;
float* CameraTargetX = nullptr;
float* CameraTargetY = nullptr;
int AreaWidth = 0;
int AreaHeight = 0;
bool FreeCamera = false;

namespace {

// Before any area is loaded there is no target; the origin keeps the conversions defined.
float TargetX() { return CameraTargetX != nullptr ? *CameraTargetX : 0.0f; }
float TargetY() { return CameraTargetY != nullptr ? *CameraTargetY : 0.0f; }

// One axis of WorldToScreenX/Y: the view clamped to the picture.
int ClampedAxis(int p, float c, int half, int size, int screen) {
  if (static_cast<float>(half) <= c && c <= static_cast<float>(size - half)) {
    return static_cast<int>(static_cast<float>(p + half) - c);
  }
  if (c < static_cast<float>(half)) return p;
  return p - size + screen;
}

// One axis of WorldToScreen: float point, unclamped while FreeCamera is set.
int FloatAxis(float p, float c, int half, int size) {
  const float h = static_cast<float>(half);
  if (FreeCamera) return static_cast<int>(p + h - c);
  if (h <= c && c <= static_cast<float>(size - half)) return static_cast<int>(p + h - c);
  if (c < h) return static_cast<int>(p);
  return static_cast<int>(p + h - static_cast<float>(size - half));
}

}  // namespace

int WorldToScreenX(int x) { return ClampedAxis(x, TargetX(), kScreenWidth / 2, AreaWidth, kScreenWidth); }
int WorldToScreenY(int y) { return ClampedAxis(y, TargetY(), kScreenHeight / 2, AreaHeight, kScreenHeight); }

void WorldToScreen(float x, float y, int* sx, int* sy) {
  *sx = FloatAxis(x, TargetX(), kScreenWidth / 2, AreaWidth);
  *sy = FloatAxis(y, TargetY(), kScreenHeight / 2, AreaHeight);
}

namespace {

float BackgroundCentre(float c, int half, int size, int screen) {
  const float h = static_cast<float>(half);
  if (FreeCamera) return static_cast<float>(size / 2) - (c - h);
  if (h <= c && c <= static_cast<float>(size - half)) return static_cast<float>(size / 2) - (c - h);
  if (c < h) return static_cast<float>(size * 0.5);
  return static_cast<float>(screen) - static_cast<float>(size / 2);
}

}  // namespace

void AreaMgr::UpdateCamera() {
  bgCenterX = BackgroundCentre(TargetX(), kScreenWidth / 2, AreaWidth, kScreenWidth);
  bgCenterY = BackgroundCentre(TargetY(), kScreenHeight / 2, AreaHeight, kScreenHeight);
}
