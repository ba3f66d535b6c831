#include "platform/common/asset_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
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

// An archive file as first opened: its contents, or why it would not open.
struct ArchiveSlot {
  std::optional<Archive> archive;
  std::string failure;
};

bool useArchives = false;
// Archives by their real path on disk; a file that is not one is remembered too.
std::map<std::string, ArchiveSlot> archives;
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

std::optional<std::vector<uint8_t>> Fail(ReadError* error, ReadError::Kind kind, std::string detail = {}) {
  if (error != nullptr) *error = ReadError{kind, std::move(detail)};
  return std::nullopt;
}

std::string TooLargeDetail(uint64_t size) {
  return std::to_string(size) + " bytes, over the " + std::to_string(kMaxFileBytes) + " a file may hold";
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, ReadError* error) {
  // In one read of the known size: byte by byte, the two font files alone took a
  // good part of the start-up.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(error, ReadError::Kind::Unreadable, ec.message());
  if (size > kMaxFileBytes) return Fail(error, ReadError::Kind::TooLarge, TooLargeDetail(size));
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, ReadError::Kind::Unreadable);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return Fail(error, ReadError::Kind::Unreadable, "it ends early");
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

std::string PhysfsError() {
  const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
  return text != nullptr ? text : "unknown error";
}

const ArchiveSlot& OpenArchive(const std::string& path) {
  std::error_code ec;
  const std::string native = fs::absolute(path, ec).lexically_normal().string();
  auto it = archives.find(native);
  if (it != archives.end()) return it->second;
  ArchiveSlot slot;
  if (ec) {
    slot.failure = ec.message();
  } else if (PHYSFS_isInit() == 0 && PHYSFS_init(nullptr) == 0) {
    slot.failure = PhysfsError();
  } else {
    Archive archive;
    archive.mountPoint = "/yrz" + std::to_string(mountCount++);
    // PhysFS tells archive formats by content, so any extension serves.
    if (PHYSFS_mount(native.c_str(), archive.mountPoint.c_str(), 1) != 0) {
      PHYSFS_enumerate(archive.mountPoint.c_str(), CollectFile, &archive);
      slot.archive = std::move(archive);
    } else {
      slot.failure = PhysfsError();
    }
  }
  return archives.emplace(native, std::move(slot)).first->second;
}

// An entry is read piece by piece up to the length its header declares, so a header
// that lies about a short entry costs no more than the entry's real bytes.
constexpr size_t kReadPiece = size_t{1} << 20;

std::optional<std::vector<uint8_t>> ReadEntry(PHYSFS_File* file, ReadError* error) {
  const PHYSFS_sint64 length = PHYSFS_fileLength(file);
  if (length < 0) return Fail(error, ReadError::Kind::Unreadable, PhysfsError());
  const auto declared = static_cast<uint64_t>(length);
  if (declared > kMaxFileBytes) return Fail(error, ReadError::Kind::TooLarge, TooLargeDetail(declared));
  std::vector<uint8_t> data;
  data.reserve(std::min<size_t>(declared, kReadPiece));
  while (data.size() < declared) {
    const size_t at = data.size();
    data.resize(at + std::min<size_t>(declared - at, kReadPiece));
    const PHYSFS_sint64 got = PHYSFS_readBytes(file, data.data() + at, data.size() - at);
    if (got != static_cast<PHYSFS_sint64>(data.size() - at)) {
      return Fail(error, ReadError::Kind::Unreadable, got < 0 ? PhysfsError() : "it ends early");
    }
  }
  return data;
}

// nullopt with `error` untouched when the archive has no such entry.
std::optional<std::vector<uint8_t>> ReadArchived(const Archive& archive, const std::string& inner, ReadError* error) {
  auto it = archive.files.find(Lower(inner));
  if (it == archive.files.end()) return std::nullopt;
  const std::string full = archive.mountPoint + "/" + it->second;
  PHYSFS_File* file = PHYSFS_openRead(full.c_str());
  if (file == nullptr) return Fail(error, ReadError::Kind::Unreadable, PhysfsError());
  auto bytes = ReadEntry(file, error);
  PHYSFS_close(file);
  return bytes;
}

// The file from "X.<extension>" beside the folder X that should hold it, trying the
// innermost folder first. Inside, the path is relative to X, or may repeat X itself.
// When none has it, the error tells of an entry that would not read, else of an
// archive that would not open, else that the file is missing.
std::optional<std::vector<uint8_t>> ReadFromArchives(const std::string& path, ReadError& error) {
  const std::vector<std::string> parts = SplitPath(path);
  for (size_t depth = parts.size() > 0 ? parts.size() - 1 : 0; depth >= 1; --depth) {
    const auto archivePath = ResolveLoose(Join(parts, 0, depth) + "." + archiveExtension);
    if (!archivePath) continue;
    const ArchiveSlot& slot = OpenArchive(*archivePath);
    if (!slot.archive) {
      if (error.kind == ReadError::Kind::Missing) {
        error = ReadError{ReadError::Kind::DamagedArchive, *archivePath + ": " + slot.failure};
      }
      continue;
    }
    const std::string inner = Join(parts, depth, parts.size());
    for (const std::string& name : {inner, parts[depth - 1] + "/" + inner}) {
      ReadError entryError{ReadError::Kind::Missing, {}};
      if (auto bytes = ReadArchived(*slot.archive, name, &entryError)) return bytes;
      if (entryError.kind != ReadError::Kind::Missing) error = entryError;
    }
  }
  return std::nullopt;
}

}  // namespace

void SetUseArchives(bool enabled) { useArchives = enabled; }
void SetArchiveExtension(const std::string& extension) { archiveExtension = extension; }
void ResetCaches() {
  listings.clear();
  for (auto& [native, slot] : archives) {
    if (slot.archive) PHYSFS_unmount(native.c_str());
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

std::optional<std::vector<uint8_t>> Read(const std::string& path, ReadError* error) {
  // Even within the bound, memory may run short; the file is then missing like any other.
  try {
    if (auto loose = ResolveLoose(path)) return ReadWhole(*loose, error);
    if (!useArchives || archiveExtension.empty()) return Fail(error, ReadError::Kind::Missing);
    ReadError why;
    auto bytes = ReadFromArchives(path, why);
    if (!bytes && error != nullptr) *error = why;
    return bytes;
  } catch (const std::bad_alloc&) {
    return Fail(error, ReadError::Kind::Unreadable, "out of memory");
  }
}

std::vector<ReadError> DamagedArchives() {
  std::vector<ReadError> damaged;
  if (!useArchives || archiveExtension.empty()) return damaged;
  const std::string suffix = "." + Lower(archiveExtension);
  for (const std::string& name : Listing("")) {
    const std::string lower = Lower(name);
    std::error_code ec;
    if (lower.size() <= suffix.size() || lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) != 0 ||
        !fs::is_regular_file(name, ec)) {
      continue;
    }
    const ArchiveSlot& slot = OpenArchive(name);
    if (!slot.archive) damaged.push_back(ReadError{ReadError::Kind::DamagedArchive, name + ": " + slot.failure});
  }
  return damaged;
}

}  // namespace asset_files
