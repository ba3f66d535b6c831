// Any progress record: the checks are computed without overflow faults and the file
// holds exactly the encoded record. Any bytes at all as the record CONTINUE would read:
// refused, or taken only when they are a record the game itself could have written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/resume_record.h"
#include "app/save.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InFuzzFolder inFolder;
  std::remove(kSavePath);  // the last input's, written below
  WriteFuzzFile(kResumePath, data, size);
  const ResumeChoice choice = FindResumeRecord();
  if (choice.found) {
    SaveRecord again = choice.record;
    ComputeChecks(again);
    if (size != sizeof(SaveRecord) || std::memcmp(&again.checkA, &choice.record.checkA, 12) != 0) std::abort();
  }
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
