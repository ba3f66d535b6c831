#include "tests/world/area_fixture.h"

#include <fstream>

#include "world/area_catalogue.h"


void AreaTest::Camera(int width, int height, float x, float y) {
  AreaWidth = width;
  AreaHeight = height;
  targetX = x;
  targetY = y;
  CameraTargetX = &targetX;
  CameraTargetY = &targetY;
}


void AreaTest::WriteEveryAreaPicture() {
  auto sheets = [](std::span<const LayerLoad> loads) {
    for (const LayerLoad& load : loads) WriteFakePng(load.path, 4096, 4096);
  };
  for (int id = 0; id < 12; ++id) {
    const AreaPictures& row = PicturesOfArea(id);
    sheets(row.layers);
    sheets(row.moreLayers);
    sheets(row.monoLayers);
    if (row.tileBase != nullptr) WriteFakePng(row.tileBase, 600, 340);
    if (row.tileTop != nullptr) WriteFakePng(row.tileTop, 600, 340);
  }
  // Written last: Background_Lounge4 is a layer of area 3 and the main picture of area 7.
  for (int id = 0; id < 12; ++id) {
    const AreaPictures& row = PicturesOfArea(id);
    if (row.background != nullptr) WriteFakePng(row.background, 3072, 2048);
  }
  // The strips at their real sizes: the part of a mirrored copy that is drawn depends on it.
  for (const char* colour : {"orange", "red", "black"}) {
    for (const char* suffix : {"", "_2", "_3", "_fog"}) {
      WriteFakePng(std::string("Images/Common/Fog_") + colour + suffix + ".png", 3000, 1024);
    }
  }
  WriteFakePng("Images/Lounge/Background_Lounge2_fog.png", 3000, 1024);
  WriteFakePng("Images/Lounge/Background_Lounge2_fog2.png", 3000, 1024);
  WriteFakePng("Images/Lounge/Background_Lounge5_3.png", 3000, 600);
  WriteFakePng("Images/Lounge/Lounge_Backanim.png", 256, 256);
  WriteFakePng("Images/Lounge/Lounge_Backanim2.png", 256, 256);
}
