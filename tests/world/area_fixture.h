// Area tests run on the headless platform with the camera globals and the area object
// fresh, and put them back so no test leaves a dangling camera target behind.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

class AreaTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the camera by hand (no pictures needed): area size and followed point.
  void Camera(int width, int height, float x, float y);

  // Writes the header of a PNG of the given size; the headless backend reads only that.
  static void WriteFakePng(const std::string& path, int width, int height);
  // A fake of every picture any area loads: backgrounds 3072 x 2048, everything else
  // large enough to cut its cells from.
  static void WriteEveryAreaPicture();

  float targetX = 0.0f;
  float targetY = 0.0f;
};

void ResetAreaState();
