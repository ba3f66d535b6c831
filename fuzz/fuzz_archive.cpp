// Any bytes as a .yrz archive: listing and reading it must neither crash nor hang.
#include "fuzz/fuzz_support.h"
#include "platform/common/asset_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InFuzzFolder inFolder;
  asset_files::ResetCaches();
  asset_files::SetUseArchives(true);
  WriteFuzzFile("Sounds.yrz", data, size);
  for (const char* path : {"Sounds/a", "Sounds/a/b", "Sounds/SE/hit.ogg", "Sounds/Sounds/a"}) {
    asset_files::Read(path);
  }
  return 0;
}
