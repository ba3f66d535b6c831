// Files that claim more than any real one of their kind: an archive entry or a loose
// file over the byte bound, a picture over the pixel bound, a sound over the length
// bound. Each is refused before memory is taken for it.
#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/text.h"
#include "platform/common/asset_files.h"
#include "platform/sdl/png_files.h"
#include "platform/sdl/sound_files.h"
#include "tests/platform_sdl/sdl_fixture.h"
#include "tests/platform_sdl/zip_bytes.h"

namespace {

using zip_bytes::Crc32;
using zip_bytes::Le;

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// 101 bytes: one entry "a" of one stored byte whose headers declare 4,294,967,280.
const std::string kClaims4Gb = FromHex(
    "504b0304140000000000eda08e5d8316dc8c01000000f0ffffff010000006178504b01021403140000000000eda08e5d8316dc8c0100"
    "0000f0ffffff01000000000000000000000080010000000061504b050600000000010001002f000000200000000000");

// A raw deflate stream of `gib` GiB of zero bytes, built from one flushed MiB repeated:
// a few MB that inflate to gigabytes.
std::string ZeroBomb(int gib) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::vector<unsigned char> zeros(1 << 20, 0), out(1 << 16);
  auto run = [&](int flush, size_t inputBytes) {
    std::string produced;
    z.next_in = zeros.data();
    z.avail_in = static_cast<uInt>(inputBytes);
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      produced.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
    return produced;
  };
  // A full flush forgets what came before, so every MiB after the first packs the same.
  std::string stream = run(Z_FULL_FLUSH, zeros.size());
  const std::string piece = run(Z_FULL_FLUSH, zeros.size());
  for (int i = 1; i < gib * 1024; ++i) stream += piece;
  stream += run(Z_FINISH, 0);
  deflateEnd(&z);
  return stream;
}

// Reads `path` with an address space that may grow by only 256 MB, so that a buffer
// of a declared gigabytes fails at once (std::bad_alloc) instead of filling memory;
// exits 0 when the read ended without bytes.
[[noreturn]] void ReadWithinMemory(const std::string& path) {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages;
  const rlim_t limit = static_cast<rlim_t>(pages) * 4096 + (rlim_t{256} << 20);
  const rlimit bound{limit, limit};
  setrlimit(RLIMIT_AS, &bound);
  const bool served = asset_files::Read(path).has_value();
  std::_Exit(served ? 1 : 0);
}

void ExpectReadWithinMemory(const std::string& path) {
  EXPECT_EXIT(ReadWithinMemory(path), ::testing::ExitedWithCode(0), "") << path;
}

class FileBoundsTest : public SdlTest {
 protected:
  // The reports are read in English, the words the checks below look for.
  void SetUp() override {
    SdlTest::SetUp();
    Sys_UseArchives(1);
    Sys_SetArchiveExtension("yrz");
    SetLanguage("en");
  }
  void TearDown() override {
    SetLanguage("ja");
    SdlTest::TearDown();
  }
};

#if defined(__SANITIZE_ADDRESS__)
#define TIVA_SKIP_UNDER_ASAN() GTEST_SKIP() << "AddressSanitizer reserves more address space than the bound"
#else
#define TIVA_SKIP_UNDER_ASAN()
#endif

TEST_F(FileBoundsTest, ArchiveEntriesDeclaringMoreThanTheBoundAreRefusedWithoutTakingMemory) {
  TIVA_SKIP_UNDER_ASAN();
  // The child starts afresh rather than as a fork of a process with SDL's threads.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WriteBytes("Sounds.yrz", kClaims4Gb);
  // 3 MB that inflate to 3 GiB, as their headers say.
  const std::string bomb = ZeroBomb(3);
  WriteBytes("Images.yrz", zip_bytes::MakeZip({{"bomb.png", bomb, 8, int64_t{3} << 30, 0}}));
  ExpectReadWithinMemory("Sounds/a");
  ExpectReadWithinMemory("Images/bomb.png");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(FileBoundsTest, EntriesAndLooseFilesAreServedUpToTheByteBound) {
  struct Case {
    const char* what;
    int64_t declared;
    asset_files::ReadError::Kind kind;
  };
  // Entries with no bytes behind their headers: only the declared size differs.
  const Case cases[] = {
      {"claims 4 GB", 4294967280, asset_files::ReadError::Kind::TooLarge},
      {"claims one byte over", int64_t{asset_files::kMaxFileBytes} + 1, asset_files::ReadError::Kind::TooLarge},
      {"claims the bound", int64_t{asset_files::kMaxFileBytes}, asset_files::ReadError::Kind::Unreadable},
  };
  for (const Case& c : cases) {
    asset_files::ResetCaches();
    WriteBytes("Sounds.yrz", zip_bytes::MakeZip({{"a", "x", 0, c.declared, 0}}));
    asset_files::ReadError error;
    EXPECT_FALSE(asset_files::Read("Sounds/a", &error)) << c.what;
    EXPECT_EQ(error.kind, c.kind) << c.what;
  }
  // Loose files: sparse, so neither takes the disk space it claims.
  WriteBytes("Images/over.png", "");
  WriteBytes("Images/most.png", "");
  std::filesystem::resize_file("Images/over.png", asset_files::kMaxFileBytes + 1);
  std::filesystem::resize_file("Images/most.png", asset_files::kMaxFileBytes);
  asset_files::ReadError error;
  EXPECT_FALSE(asset_files::Read("Images/over.png", &error));
  EXPECT_EQ(error.kind, asset_files::ReadError::Kind::TooLarge);
  const auto most = asset_files::Read("Images/most.png");
  ASSERT_TRUE(most);
  EXPECT_EQ(most->size(), asset_files::kMaxFileBytes);
}

// A PNG's signature, header and end, no pixels: what the size checks read.
std::string PngHeader(uint32_t width, uint32_t height) {
  auto big = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  const std::string ihdr = "IHDR" + big(width) + big(height) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + ihdr + big(Crc32(ihdr)) + big(0) + "IEND" +
         big(Crc32("IEND"));
}

TEST_F(FileBoundsTest, PicturesAreTakenUpToTheirPixelBound) {
  struct Case {
    uint32_t width, height;
    bool taken;
  };
  const Case cases[] = {
      {3072, 2048, true},  // the game's largest
      {16384, 2048, true},        {8192, 4096, true},  {8192, 4097, false},
      {16385, 1, false},          {1, 16385, false},   {30000, 30000, false},
      {1000000, 1000000, false},
  };
  for (const Case& c : cases) {
    const std::string png = PngHeader(c.width, c.height);
    const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
    int w = 0, h = 0;
    EXPECT_EQ(sdl_backend::PngSize(bytes, png.size(), &w, &h), c.taken) << c.width << " x " << c.height;
    sdl_backend::LoadFailure failure;
    SDL_Surface* surface = sdl_backend::DecodePng(bytes, png.size(), &failure);
    EXPECT_EQ(surface, nullptr);
    if (surface != nullptr) SDL_FreeSurface(surface);
    const auto expected = c.taken ? sdl_backend::LoadProblem::DamagedPng : sdl_backend::LoadProblem::PictureTooLarge;
    EXPECT_EQ(failure.problem, expected) << c.width << " x " << c.height << ": " << failure.detail;
  }
  // Four pictures that once took 7 GB between them.
  for (int i = 0; i < 4; ++i) {
    const std::string path = "Images/huge" + std::to_string(i) + ".png";
    WriteBytes(path, PngHeader(30000, 30000));
    EXPECT_EQ(Gfx_LoadImage(path.c_str(), 0), -1) << path;
  }
}

// A WAV file of `frames` one-byte frames at `rate` Hz, the samples present.
std::vector<uint8_t> Wav(uint32_t frames, uint32_t rate) {
  const std::string head = "RIFF" + Le(36 + frames, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) +
                           Le(rate, 4) + Le(1, 2) + Le(8, 2) + "data" + Le(frames, 4);
  std::vector<uint8_t> bytes(head.begin(), head.end());
  bytes.resize(bytes.size() + frames, 128);
  return bytes;
}

TEST_F(FileBoundsTest, SoundsAreTakenUpToTheirLengthBound) {
  const uint32_t rate = 1000;
  const uint32_t most = sdl_backend::kMaxSoundSeconds * rate;
  sdl_backend::LoadFailure failure;
  const auto atBound = sdl_backend::ReadSoundHeader(Wav(most, rate), &failure);
  ASSERT_TRUE(atBound);
  EXPECT_EQ(atBound->lengthMs, sdl_backend::kMaxSoundSeconds * 1000);
  EXPECT_FALSE(sdl_backend::ReadSoundHeader(Wav(most + 1, rate), &failure));
  EXPECT_EQ(failure.problem, sdl_backend::LoadProblem::SoundTooLong);

  // An Ogg file whose headers tell its length: refused at once, nothing decoded.
  WriteOgg("long.ogg", (sdl_backend::kMaxSoundSeconds + 1) * 1000, 8000);
  EXPECT_EQ(Snd_Load("long.ogg", 3, -1), -1);
}

// The granule position, which gives the length, of the last page, set to `frames`
// (the page's checksum made again).
void ShortenLastGranule(std::string& ogg, int64_t frames) {
  const size_t last = ogg.rfind("OggS");
  ASSERT_NE(last, std::string::npos);
  ogg.replace(last + 6, 8, Le(static_cast<uint64_t>(frames), 8));
  ogg.replace(last + 22, 4, std::string(4, '\0'));
  // The Ogg checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, no final xor.
  uint32_t crc = 0;
  for (size_t i = last; i < ogg.size(); ++i) {
    crc ^= static_cast<uint32_t>(static_cast<unsigned char>(ogg[i])) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  ogg.replace(last + 22, 4, Le(crc, 4));
}

TEST_F(FileBoundsTest, AnOggFileThatDecodesLongerThanItsHeaderSaysStopsAtTheBound) {
  WriteOgg("liar.ogg", (sdl_backend::kMaxSoundSeconds + 1) * 1000, 8000);
  std::ifstream in("liar.ogg", std::ios::binary);
  std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  ShortenLastGranule(ogg, 8000);
  WriteBytes("liar.ogg", ogg);
  const int sound = Snd_Load("liar.ogg", 3, -1);
  ASSERT_GE(sound, 0) << "its header says one second";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Snd_Play(sound, 1, 1), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("liar.ogg: the sound is too long"), std::string::npos) << said;
}

}  // namespace
