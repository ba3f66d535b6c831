#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Never destroyed: the exit handler that removes the folder runs after static destructors.
const std::string* MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "tiva-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::create_directories(fs::path(pattern) / "Save");
  if (chdir(pattern.c_str()) != 0) std::abort();
  const auto* folder = new std::string(pattern);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(FuzzFolder(), ignored);
  });
  return folder;
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string* folder = MakeFolder();
  return *folder;
}

void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
