#include "platform/common/asset_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace asset_files {
namespace {

bool useArchives = false;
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
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

void SetUseArchives(bool enabled) { useArchives = enabled; }
void SetArchiveExtension(const std::string& extension) { archiveExtension = extension; }
void ResetCaches() { listings.clear(); }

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
  (void)useArchives;
  (void)archiveExtension;
  return std::nullopt;
}

}  // namespace asset_files
