/*
 * Builds a whole zip archive in memory and writes it in one go. For each entry, a local header and
 * the raw bytes go into `out`, and a matching central-directory record, holding that header's
 * offset, goes into `central`. After the last entry, the central directory is appended and closed
 * by an end record with its size and start. Data is stored uncompressed, so both size fields equal
 * the data length. Sizes and offsets are 32-bit and the entry count is 16-bit.
 */
#include "tools/assetgen/zip_writer.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>

namespace assetpack {
namespace {

// Zip fields are little-endian: Put16(0x0201) pushes 0x01 and then 0x02.
void Put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(v & 255), b.push_back(v >> 8);
}
void Put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 255);
}

}  // namespace

bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::vector<unsigned char>>>& entries) {
  std::vector<unsigned char> out, central;
  for (const auto& [name, data] : entries) {
    const uint32_t crc = uint32_t(crc32(0, data.data(), uInt(data.size())));
    // This is taken before the local header is written, so the central record points at the
    // header's first byte.
    const uint32_t offset = uint32_t(out.size());
    // A fixed date (1 Jan 1980) keeps the archive byte-identical from run to run.
    auto header = [&](std::vector<unsigned char>& b, bool centralEntry) {
      Put32(b, centralEntry ? 0x02014b50 : 0x04034b50);
      if (centralEntry) Put16(b, 20);
      // These are version needed 20, flags 0, method 0 (stored), time 0, and date 0x21, which
      // gives the fixed date above.
      Put16(b, 20), Put16(b, 0), Put16(b, 0), Put16(b, 0), Put16(b, 0x21);
      Put32(b, crc), Put32(b, uint32_t(data.size())), Put32(b, uint32_t(data.size()));
      Put16(b, uint16_t(name.size())), Put16(b, 0);
      // These are the central-only fields: comment length, disk number, internal and external
      // attributes, and the local header's offset.
      if (centralEntry) Put16(b, 0), Put16(b, 0), Put16(b, 0), Put32(b, 0), Put32(b, offset);
      b.insert(b.end(), name.begin(), name.end());
    };
    header(out, false);
    out.insert(out.end(), data.begin(), data.end());
    header(central, true);
  }
  const uint32_t centralAt = uint32_t(out.size());
  out.insert(out.end(), central.begin(), central.end());
  // The end record gives disk numbers 0, the entry count twice, the directory's size and start,
  // and an empty comment.
  Put32(out, 0x06054b50), Put16(out, 0), Put16(out, 0);
  Put16(out, uint16_t(entries.size())), Put16(out, uint16_t(entries.size()));
  Put32(out, uint32_t(central.size())), Put32(out, centralAt), Put16(out, 0);
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  // This is false if the file could not be opened or the write failed.
  return bool(f);
}

}  // namespace assetpack
