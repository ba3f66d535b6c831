// Writes a zip archive of stored (uncompressed) files: the pictures and sounds are already compressed.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetpack {

// Entries as (name inside the archive, bytes); false when the file cannot be written.
bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::vector<unsigned char>>>& entries);

}  // namespace assetpack
