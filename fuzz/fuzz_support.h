// A private working folder per fuzzing process, entered once and removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder (absolute), entered as the working folder, with an empty Save/ in it.
const std::string& FuzzFolder();
void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size);
