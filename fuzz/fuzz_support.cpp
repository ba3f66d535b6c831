#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Never destroyed: the exit handler that removes the folder runs after static destructors.
const std::string* MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "tiva-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::create_directories(fs::path(pattern) / "Save");
  const auto* folder = new std::string(pattern);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(FuzzFolder(), ignored);
  });
  return folder;
}

// A flag's value made absolute, so that a file libFuzzer writes in the middle of an
// input (a crash, a timeout, an out-of-memory) lands where it was asked to.
std::string Absolute(std::string_view flag, std::string_view value) {
  if (value.empty() || value.front() == '/') return std::string(flag) + std::string(value);
  return std::string(flag) + fs::current_path().string() + "/" + std::string(value);
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string* folder = MakeFolder();
  return *folder;
}

InFuzzFolder::InFuzzFolder() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0 || chdir(FuzzFolder().c_str()) != 0) std::abort();
}

InFuzzFolder::~InFuzzFolder() {
  if (fchdir(previous_) != 0) std::abort();
  close(previous_);
}

void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// libFuzzer reads its flags after this: crash files go to the working folder, or to
// the prefix given, whichever folder an input is running in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  constexpr std::string_view kFileFlags[] = {"-artifact_prefix=", "-exact_artifact_path="};
  bool prefixed = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    for (std::string_view flag : kFileFlags) {
      if (arg.rfind(flag, 0) == 0) {
        arg = Absolute(flag, std::string_view(arg).substr(flag.size()));
        prefixed = true;
      }
    }
    args.push_back(arg);
  }
  if (!prefixed) args.push_back(std::string(kFileFlags[0]) + fs::current_path().string() + "/");
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return 0;
}
