// A battle-like setting for character tests: the shared combat sounds and pictures
// loaded from stand-in files, the popup font, and a camera over a known area.
#pragma once

#include <string>
#include <vector>

#include "chara/chara_common.h"
#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

// The smallest character: full health, one body point at its feet.
class TestChara : public CharaCommon {
 public:
  explicit TestChara(int hitPoints = 100) {
    hp = hitPoints;
    maxHp = hitPoints;
    footOffset = 20;
    popupHeight = 60;
    AddBodyPoint(0, 20);
  }
};

class CharaTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Points the camera at (x, y) in an area of the given size.
  void AimCamera(float x, float y, int width, int height);
  // Snd_Play calls of the sound loaded from this path.
  int PlaysOf(const std::string& path) const;
  int TotalPlays() const;

  float followX = 0.0f;
  float followY = 0.0f;
};
