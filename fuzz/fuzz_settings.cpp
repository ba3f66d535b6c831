// Any settings file: loading never fails, and what is written back loads as itself.
#include <cstdlib>

#include "app/settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InFuzzFolder inFolder;
  WriteFuzzFile(kSettingsPath, data, size);
  LoadSettings();
  const SystemSettings loaded = Settings;
  if (loaded.bgmVolume < 0 || loaded.bgmVolume > 100) std::abort();
  WriteSettings();
  LoadSettings();
  if (EncodeSettings(Settings) != EncodeSettings(loaded)) std::abort();
  return 0;
}
