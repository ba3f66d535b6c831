#include "tests/world/area_fixture.h"

#include <fstream>

#include "world/area_catalogue.h"

void ResetAreaState() {
  AreaMgr::Destroy();
  CurrentAreaId = 0;
  CameraTargetX = nullptr;
  CameraTargetY = nullptr;
  AreaWidth = 0;
  AreaHeight = 0;
  FreeCamera = false;
}

void AreaTest::SetUp() {
  HeadlessTest::SetUp();
  ResetAreaState();
}

void AreaTest::TearDown() {
  ResetAreaState();
  HeadlessTest::TearDown();
}

void AreaTest::Camera(int width, int height, float x, float y) {
  AreaWidth = width;
  AreaHeight = height;
  targetX = x;
  targetY = y;
  CameraTargetX = &targetX;
  CameraTargetY = &targetY;
}

void AreaTest::WriteFakePng(const std::string& path, int width, int height) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  auto be32 = [&bytes](int at, int v) {
    bytes[at] = static_cast<unsigned char>(v >> 24);
    bytes[at + 1] = static_cast<unsigned char>(v >> 16);
    bytes[at + 2] = static_cast<unsigned char>(v >> 8);
    bytes[at + 3] = static_cast<unsigned char>(v);
  };
  be32(16, width);
  be32(20, height);
  bytes[24] = 8;  // bit depth
  bytes[25] = 6;  // RGBA
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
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
