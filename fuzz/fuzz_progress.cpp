// Any progress record: the checks are computed without overflow faults and the file
// holds exactly the encoded record.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/save.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InFuzzFolder inFolder;
  if (size < sizeof(SaveRecord)) return 0;
  std::memcpy(&Progress, data, sizeof(SaveRecord));
  ChapterRun = false;
  SaveProgress();
  const auto expected = EncodeSaveRecord(Progress);
  std::ifstream in(kSavePath, std::ios::binary);
  const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (written.size() != expected.size() || std::memcmp(written.data(), expected.data(), expected.size()) != 0) {
    std::abort();
  }
  return 0;
}
