// The command line every picture gallery shares: [--data DIR] [--out DIR].
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace gallery {

// Makes the output folder (absolute, so it survives entering the data folder) and enters
// the data folder. nullopt after printing why: the caller exits with status 2.
inline std::optional<std::filesystem::path> ParseArgs(int argc, char** argv, const char* name) {
  std::string dataDir;
  std::filesystem::path out = name;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--data DIR] [--out DIR]\n", name);
      return std::nullopt;
    }
  }
  out = std::filesystem::absolute(out);
  std::filesystem::create_directories(out);
  if (!dataDir.empty() && chdir(dataDir.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot enter %s\n", name, dataDir.c_str());
    return std::nullopt;
  }
  return out;
}

}  // namespace gallery
