// Reads asset files by the game's relative paths: folder and file names match
// case-insensitively, and a file missing from folder X may come from the archive
// "X.<extension>" beside it when archives are enabled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace asset_files {

void SetUseArchives(bool enabled);
void SetArchiveExtension(const std::string& extension);
// Forgets cached directory listings and open archives (tests change folders).
void ResetCaches();

// The most bytes one file may hold, loose or in an archive. The largest file of the
// game's own pack is a 1.8 MB font (the largest picture 1.0 MB, the largest sound 76 KB);
// 64 MB leaves room for a player's larger font, and a file that claims more is refused
// before any memory is taken for it.
constexpr uint64_t kMaxFileBytes = 64ull << 20;

// Why a file gave no bytes; `detail` names the archive or the size concerned.
struct ReadError {
  enum class Kind { Missing, TooLarge, Unreadable, DamagedArchive };
  Kind kind = Kind::Missing;
  std::string detail;
};

// The loose file's real path, matching each component case-insensitively.
std::optional<std::string> ResolveLoose(const std::string& path);
// The file's bytes, loose first, then from an archive; `error` says why there are none.
std::optional<std::vector<uint8_t>> Read(const std::string& path, ReadError* error = nullptr);

// The archives in the current folder (files "X.<extension>") that cannot be opened, each
// with the reason; nothing when archives are off.
std::vector<ReadError> DamagedArchives();

}  // namespace asset_files
