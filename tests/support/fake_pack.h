// A stand-in of every file of the generated pack in the working folder: images with the
// sizes the game reads and no pixels, sounds that are only a name. Enough for any scene.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tools/assetgen/catalogue.h"

inline void WriteFakePack() {
  for (const assetpack::Entry& e : assetpack::kCatalogue) {
    const std::string path(e.path);
    if (e.kind == assetpack::Kind::Image) {
      WriteFakePng(path, e.Width(), e.Height());
    } else {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path, std::ios::binary) << "OggS";
    }
  }
}
