#include "app/progress_file.h"

#include <cstring>
#include <vector>

#include "app/save_files.h"

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

bool ReadProgressFile(const std::string& path, SaveRecord& record, std::string& error) {
  // Read without waiting on anything that is not a plain file: a FIFO lying at a save's
  // name must not hang the title.
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadFileSafely(path, sizeof(SaveRecord) + 1, &bytes, &why)) {
    error = "cannot read " + path + (why.empty() ? std::string() : " (" + why + ")");
    return false;
  }
  if (bytes.size() != sizeof(SaveRecord)) {
    error = path + " is not a progress record of " + std::to_string(sizeof(SaveRecord)) + " bytes";
    return false;
  }
  // The file is the record's own bytes (see EncodeSaveRecord).
  std::memcpy(&record, bytes.data(), sizeof record);
  bool sound = InRange(record.missionNumber, 1, 20) && InRange(record.missionDone, 0, 1) &&
               InRange(record.magcells, 0, kMaxMagcells);
  for (int32_t level : record.statusLevel) sound = sound && InRange(level, 1, 10);
  for (int32_t id : record.equippedSkills) sound = sound && InRange(id, 0, 20);
  for (int32_t id : record.equippedPerks) sound = sound && InRange(id, 0, 27);
  if (!sound) error = path + " holds a mission, level, id or magcell count the game does not have";
  return sound;
}

bool ProgressChecksMatch(const SaveRecord& record) {
  SaveRecord computed = record;
  ComputeChecks(computed);
  return computed.checkA == record.checkA && computed.checkB == record.checkB && computed.checkC == record.checkC;
}
