// Area tests run on the headless platform, whose fixture gives each test a fresh area
// object and camera.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

class AreaTest : public HeadlessTest {
 protected:
  // Sets the camera by hand (no pictures needed): area size and followed point.
  void Camera(int width, int height, float x, float y);

  // A fake of every picture any area loads: backgrounds 3072 x 2048, everything else
  // large enough to cut its cells from.
  static void WriteEveryAreaPicture();

  float targetX = 0.0f;
  float targetY = 0.0f;
};

