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

// The loose file's real path, matching each component case-insensitively.
std::optional<std::string> ResolveLoose(const std::string& path);
// The file's bytes, loose first, then from an archive.
std::optional<std::vector<uint8_t>> Read(const std::string& path);

}  // namespace asset_files
