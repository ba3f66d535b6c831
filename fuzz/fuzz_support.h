// A private folder per fuzzing process, removed at exit, that each input runs in. The
// process keeps its own working folder between inputs, so libFuzzer finds relative
// corpus folders and writes crash files where it was told.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder (absolute), with an empty Save/ in it.
const std::string& FuzzFolder();

// Enters the folder for one input and goes back to the working folder at the end.
class InFuzzFolder {
 public:
  InFuzzFolder();
  ~InFuzzFolder();
  InFuzzFolder(const InFuzzFolder&) = delete;
  InFuzzFolder& operator=(const InFuzzFolder&) = delete;

 private:
  int previous_;
};

void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size);
