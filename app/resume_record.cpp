#include "app/resume_record.h"

#include <sys/stat.h>

#include <cstdint>
#include <optional>

#include "app/progress_file.h"
#include "app/save_files.h"

namespace {

struct Candidate {
  SaveRecord record;
  std::string path;
  int64_t modified;  // nanoseconds since the epoch
};

// The file's record if it is there and trustworthy; a file that is there but is not
// adds its fault instead.
std::optional<Candidate> Examine(const char* name, std::vector<std::string>& faults) {
  const std::string path = SaveFilePath(name);
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return std::nullopt;  // never written: nothing lost
  Candidate c{{}, path, static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
  std::string error;
  if (!ReadProgressFile(path, c.record, error)) {
    faults.push_back(error);
    return std::nullopt;
  }
  if (!ProgressChecksMatch(c.record)) {
    faults.push_back(path + " does not match its check values");
    return std::nullopt;
  }
  return c;
}

}  // namespace

void SaveResumeRecord() {
  if (ChapterRun) return;
  SaveRecord record = Progress;
  ComputeChecks(record);
  const auto bytes = EncodeSaveRecord(record);
  ReplaceFileSafely(SaveFilePath(kResumePath), bytes.data(), bytes.size());
}

ResumeChoice FindResumeRecord() {
  ResumeChoice choice;
  const auto saved = Examine(kSavePath, choice.faults);
  const auto resume = Examine(kResumePath, choice.faults);
  const Candidate* best = resume ? &*resume : nullptr;
  if (saved && (!best || saved->modified > best->modified)) best = &*saved;
  if (best != nullptr) {
    choice.found = true;
    choice.record = best->record;
    choice.path = best->path;
  }
  return choice;
}
