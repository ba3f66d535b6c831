#include "platform/common/asset_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <system_error>

#include <physfs.h>

namespace fs = std::filesystem;

namespace asset_files {
namespace {

// An opened archive: where PhysFS mounted it and its file names by lower-case path.
struct Archive {
  std::string mountPoint;
  std::map<std::string, std::string> files;
};

bool useArchives = false;
// Archives by their real path on disk; an empty entry remembers a file that is not one.
std::map<std::string, std::optional<Archive>> archives;
int mountCount = 0;
std::string archiveExtension = "yrz";
// Directory listings: a scene loads hundreds of files, each path walks a few folders.
std::map<std::string, std::vector<std::string>> listings;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

const std::vector<std::string>& Listing(const std::string& dir) {
  auto it = listings.find(dir);
  if (it != listings.end()) return it->second;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator d(dir.empty() ? "." : dir, ec), end; !ec && d != end; d.increment(ec)) {
    names.push_back(d->path().filename().string());
  }
  return listings.emplace(dir, std::move(names)).first->second;
}

std::optional<std::string> MatchComponent(const std::string& dir, const std::string& name) {
  const std::string want = Lower(name);
  for (const std::string& candidate : Listing(dir)) {
    if (Lower(candidate) == want) return dir.empty() ? candidate : dir + "/" + candidate;
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path) {
  // In one read of the known size: byte by byte, the two font files alone took a
  // good part of the start-up.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (!out.empty()) out += '/';
    out += parts[i];
  }
  return out;
}

// Deeper than any real pack goes; a crafted archive must not recurse without end.
constexpr size_t kMaxArchiveDepth = 16;

PHYSFS_EnumerateCallbackResult CollectFile(void* data, const char* dir, const char* name) {
  auto* archive = static_cast<Archive*>(data);
  const std::string_view entry(name);
  // An entry named "a//b" lists as a folder "a" holding a nameless child that is the
  // folder again; "." and ".." would loop the same way.
  if (entry.empty() || entry == "." || entry == "..") return PHYSFS_ENUM_OK;
  const std::string full = std::string(dir) + "/" + name;
  if (static_cast<size_t>(std::count(full.begin(), full.end(), '/')) > kMaxArchiveDepth) return PHYSFS_ENUM_OK;
  PHYSFS_Stat stat;
  if (PHYSFS_stat(full.c_str(), &stat) == 0) return PHYSFS_ENUM_OK;
  if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
    return PHYSFS_enumerate(full.c_str(), CollectFile, data) != 0 ? PHYSFS_ENUM_OK : PHYSFS_ENUM_ERROR;
  }
  const std::string inner = full.substr(archive->mountPoint.size() + 1);
  archive->files.emplace(Lower(inner), inner);
  return PHYSFS_ENUM_OK;
}

const Archive* OpenArchive(const std::string& path) {
  std::error_code ec;
  const std::string native = fs::absolute(path, ec).lexically_normal().string();
  if (ec) return nullptr;
  auto it = archives.find(native);
  if (it != archives.end()) return it->second ? &*it->second : nullptr;
  std::optional<Archive> opened;
  if (PHYSFS_isInit() != 0 || PHYSFS_init(nullptr) != 0) {
    Archive archive;
    archive.mountPoint = "/yrz" + std::to_string(mountCount++);
    // PhysFS tells archive formats by content, so any extension serves.
    if (PHYSFS_mount(native.c_str(), archive.mountPoint.c_str(), 1) != 0) {
      PHYSFS_enumerate(archive.mountPoint.c_str(), CollectFile, &archive);
      opened = std::move(archive);
    }
  }
  const auto& stored = archives.emplace(native, std::move(opened)).first->second;
  return stored ? &*stored : nullptr;
}

std::optional<std::vector<uint8_t>> ReadArchived(const Archive& archive, const std::string& inner) {
  auto it = archive.files.find(Lower(inner));
  if (it == archive.files.end()) return std::nullopt;
  const std::string full = archive.mountPoint + "/" + it->second;
  PHYSFS_File* file = PHYSFS_openRead(full.c_str());
  if (file == nullptr) return std::nullopt;
  const PHYSFS_sint64 length = PHYSFS_fileLength(file);
  std::optional<std::vector<uint8_t>> bytes;
  if (length >= 0) {
    std::vector<uint8_t> data(static_cast<size_t>(length));
    if (PHYSFS_readBytes(file, data.data(), data.size()) == length) bytes = std::move(data);
  }
  PHYSFS_close(file);
  return bytes;
}

// The file from "X.<extension>" beside the folder X that should hold it, trying the
// innermost folder first. Inside, the path is relative to X, or may repeat X itself.
std::optional<std::vector<uint8_t>> ReadFromArchives(const std::string& path) {
  const std::vector<std::string> parts = SplitPath(path);
  for (size_t depth = parts.size() > 0 ? parts.size() - 1 : 0; depth >= 1; --depth) {
    const auto archivePath = ResolveLoose(Join(parts, 0, depth) + "." + archiveExtension);
    if (!archivePath) continue;
    const Archive* archive = OpenArchive(*archivePath);
    if (archive == nullptr) continue;
    const std::string inner = Join(parts, depth, parts.size());
    if (auto bytes = ReadArchived(*archive, inner)) return bytes;
    if (auto bytes = ReadArchived(*archive, parts[depth - 1] + "/" + inner)) return bytes;
  }
  return std::nullopt;
}

}  // namespace

void SetUseArchives(bool enabled) { useArchives = enabled; }
void SetArchiveExtension(const std::string& extension) { archiveExtension = extension; }
void ResetCaches() {
  listings.clear();
  for (auto& [native, archive] : archives) {
    if (archive) PHYSFS_unmount(native.c_str());
  }
  archives.clear();
}

std::optional<std::string> ResolveLoose(const std::string& path) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return path;
  std::string current;
  const fs::path rel(path);
  if (rel.is_absolute()) current = rel.root_path().string();
  for (const fs::path& part : rel.relative_path()) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    auto next = MatchComponent(current == "/" ? "" : current, name);
    if (!next) return std::nullopt;
    current = rel.is_absolute() && current == "/" ? "/" + *next : *next;
  }
  if (!fs::is_regular_file(current, ec)) return std::nullopt;
  return current;
}

std::optional<std::vector<uint8_t>> Read(const std::string& path) {
  if (auto loose = ResolveLoose(path)) return ReadWhole(*loose);
  if (!useArchives || archiveExtension.empty()) return std::nullopt;
  return ReadFromArchives(path);
}

}  // namespace asset_files
