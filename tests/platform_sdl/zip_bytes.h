// Zip files built byte by byte for the archive tests, lies included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zip_bytes {

inline uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string Le(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

struct Entry {
  std::string name;
  std::string data;                // as stored in the archive
  uint16_t method = 0;             // 0 stored, 8 deflated
  int64_t declaredSize = -1;       // the unpacked size the headers give; -1: data's own
  uint32_t crc = 0;                // with declaredSize; else data's own
};

inline std::string MakeZip(const std::vector<Entry>& entries) {
  std::string body, directory;
  for (const Entry& e : entries) {
    const auto offset = static_cast<uint32_t>(body.size());
    const bool plain = e.declaredSize < 0;
    const uint64_t size = plain ? e.data.size() : static_cast<uint64_t>(e.declaredSize);
    const std::string common = Le(20, 2) + Le(0, 2) + Le(e.method, 2) + Le(0, 2) + Le(0x21, 2) +
                               Le(plain ? Crc32(e.data) : e.crc, 4) + Le(e.data.size(), 4) + Le(size, 4) +
                               Le(e.name.size(), 2) + Le(0, 2);
    body += "PK\x03\x04" + common + e.name + e.data;
    directory += "PK\x01\x02" + Le(20, 2) + common + Le(0, 2) + Le(0, 2) + Le(0, 2) + Le(0, 4) + Le(offset, 4) + e.name;
  }
  return body + directory + "PK\x05\x06" + Le(0, 2) + Le(0, 2) + Le(entries.size(), 2) + Le(entries.size(), 2) +
         Le(directory.size(), 4) + Le(body.size(), 4) + Le(0, 2);
}

}  // namespace zip_bytes
