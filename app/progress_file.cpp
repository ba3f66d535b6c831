#include "app/progress_file.h"

#include <array>
#include <cstring>
#include <fstream>

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

bool ReadProgressFile(const std::string& path, SaveRecord& record, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::array<char, sizeof(SaveRecord) + 1> bytes{};
  in.read(bytes.data(), bytes.size());
  if (in.gcount() != static_cast<std::streamsize>(sizeof(SaveRecord))) {
    error = path + " is not a progress record of " + std::to_string(sizeof(SaveRecord)) + " bytes";
    return false;
  }
  // The file is the record's own bytes (see EncodeSaveRecord).
  std::memcpy(&record, bytes.data(), sizeof record);
  bool sound = InRange(record.missionNumber, 1, 20) && InRange(record.missionDone, 0, 1) && record.magcells >= 0;
  for (int32_t level : record.statusLevel) sound = sound && InRange(level, 1, 10);
  for (int32_t id : record.equippedSkills) sound = sound && InRange(id, 0, 20);
  for (int32_t id : record.equippedPerks) sound = sound && InRange(id, 0, 27);
  if (!sound) error = path + " holds a mission, level or id the game does not have";
  return sound;
}

bool ProgressChecksMatch(const SaveRecord& record) {
  SaveRecord computed = record;
  ComputeChecks(computed);
  return computed.checkA == record.checkA && computed.checkB == record.checkB && computed.checkC == record.checkC;
}
