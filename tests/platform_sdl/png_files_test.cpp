// The game's own PNG reading against SDL_image's (the reader it replaced): every kind
// of PNG file, and every picture of the pack, must come out as the same ARGB pixels.
#include "platform/sdl/png_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using sdl_backend::DecodePng;

// One PNG variant for MakePng to write: the libpng colour type and bit depth passed straight to
// png_set_IHDR, whether rows are Adam7 interlaced, and whether a tRNS chunk is added.
struct Kind {
  const char* name;
  int colourType;
  int depth;
  bool interlaced;
  bool transparency;  // a tRNS chunk
};

// libpng write callback: png_get_io_ptr hands back the vector given to png_set_write_fn, so each
// piece libpng emits is appended to the in-memory file in order.
void AppendBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// A width of 13 leaves packed rows ending part-way through a byte: at depth 1 a row needs (13 + 7)
// / 8 = 2 bytes, with only 5 bits of the second byte used.
constexpr int kW = 13, kH = 7;

// The picture's bytes, row by row: varying over every bit of each sample.
uint8_t Sample(int y, size_t i) { return static_cast<uint8_t>((y * 53 + i * 29 + (i * i) % 7) & 0xFF); }

// A kW x kH picture of the kind.
std::vector<uint8_t> MakePng(const Kind& k) {
  std::vector<uint8_t> file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports write errors by jumping back here; the structs are freed and an empty vector is
  // returned, which callers assert against.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &file, AppendBytes, nullptr);
  png_set_IHDR(png, info, kW, kH, k.depth, k.colourType, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A palette holds 2^depth entries, e.g. 16 at depth 4 and 256 at depth 8; non-palette kinds get
  // 0, which also picks the colour-key branch of the tRNS code below.
  const int entries = k.colourType == PNG_COLOR_TYPE_PALETTE ? 1 << k.depth : 0;
  if (entries > 0) {
    std::vector<png_color> palette(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
      // The products wrap through the png_byte cast; entry 3, for example, is (111, 222, 17).
      palette[i] = png_color{static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                             static_cast<png_byte>(i * 91)};
    }
    png_set_PLTE(png, info, palette.data(), entries);
  }
  if (k.transparency) {
    if (entries > 0) {
      // A clear entry, a half-clear one; the rest stay opaque.
      const png_byte alpha[2] = {0, 128};
      // Only the first two palette entries get an alpha value; PNG treats every later entry as
      // opaque.
      png_set_tRNS(png, info, alpha, 2, nullptr);
    } else {
      // For RGB kinds this makes black the clear colour.
      png_color_16 key{};  // the sample value 0 is clear
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  png_write_info(png, info);
  // The channel count comes from the header just set: 1 for palette and grey, 2 for grey and
  // alpha, 3 for RGB, 4 for RGBA.
  const int channels = png_get_channels(png, info);
  const int bitsPerPixel = channels * k.depth;
  // Rounds up to whole bytes: RGB 16 gives 13 * 48 = 624 bits = 78 bytes, and grey 2 gives (26 +
  // 7) / 8 = 4 bytes.
  const size_t rowBytes = (static_cast<size_t>(kW) * bitsPerPixel + 7) / 8;
  std::vector<std::vector<uint8_t>> rows(kH, std::vector<uint8_t>(rowBytes));
  for (int y = 0; y < kH; ++y) {
    for (size_t i = 0; i < rowBytes; ++i) rows[y][i] = Sample(y, i);
  }
  if (entries > 0 && k.depth == 8) {
    for (auto& row : rows) {
      for (auto& b : row) b = static_cast<uint8_t>(b % entries);
    }
  }
  // png_write_image takes one pointer per full row and does the interlace passes itself, so
  // interlaced kinds use the same rows.
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

// Copies w 32-bit words from each row and skips the pitch padding, so it only fits
// 4-byte-per-pixel surfaces such as the ARGB8888 ones compared here.
std::vector<uint32_t> Pixels(SDL_Surface* s) {
  std::vector<uint32_t> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// What the backend drew from before: SDL_image's surface converted to ARGB8888.
std::vector<uint32_t> ThroughSdlImage(const std::vector<uint8_t>& file, int* w, int* h) {
  // A freesrc of 1 makes SDL_image close the memory stream itself; an empty result tells the
  // caller SDL_image refused the file.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (loaded == nullptr) return {};
  // Conversion brings palette, grey and 16-bit sources to the same ARGB8888 layout DecodePng has
  // to return.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) return {};
  *w = argb->w;
  *h = argb->h;
  std::vector<uint32_t> out = Pixels(argb);
  SDL_FreeSurface(argb);
  return out;
}

// Checks format and size first, then each pixel. The first mismatch ends the helper, and its
// position comes from the flat index: index 30 with w 13 is (4, 2).
void ExpectSameAsSdlImage(const std::vector<uint8_t>& file, const std::string& what) {
  int w = 0, h = 0;
  const std::vector<uint32_t> expected = ThroughSdlImage(file, &w, &h);
  ASSERT_FALSE(expected.empty()) << what << ": SDL_image cannot read it";
  SDL_Surface* ours = DecodePng(file.data(), file.size());
  ASSERT_NE(ours, nullptr) << what;
  EXPECT_EQ(ours->format->format, SDL_PIXELFORMAT_ARGB8888) << what;
  EXPECT_EQ(ours->w, w) << what;
  EXPECT_EQ(ours->h, h) << what;
  const std::vector<uint32_t> got = Pixels(ours);
  SDL_FreeSurface(ours);
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i], expected[i]) << what << ": pixel (" << i % w << ", " << i / w << ")";
  }
}

TEST(PngFiles, EveryKindOfFileReadsAsSdlImageReadsIt) {
  const Kind kinds[] = {
      {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
      {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false},
      {"RGB 8 interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
      {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
      {"RGB 8 with a clear colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"RGB 16", PNG_COLOR_TYPE_RGB, 16, false, false},
      {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
      {"palette 8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
      {"palette 4 with clear entries", PNG_COLOR_TYPE_PALETTE, 4, false, true},
      {"palette 1", PNG_COLOR_TYPE_PALETTE, 1, false, false},
      {"palette 8 with clear entries", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, false},
      {"grey 2", PNG_COLOR_TYPE_GRAY, 2, false, false},
      {"grey 4", PNG_COLOR_TYPE_GRAY, 4, false, false},
      {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false, false},
      {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
      {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
  };
  // A kind libpng cannot write fails the whole test here instead of reaching the comparison.
  for (const Kind& k : kinds) {
    const std::vector<uint8_t> file = MakePng(k);
    ASSERT_FALSE(file.empty()) << k.name;
    ExpectSameAsSdlImage(file, k.name);
  }
}

// SDL_image reads this kind wrongly (colours that are no grey at all); the game has
// no such picture, and its own reading gives what the file says.
TEST(PngFiles, GreyWithAClearLevelReadsAsTheFileSays) {
  const std::vector<uint8_t> file = MakePng({"grey 8 with a clear level", PNG_COLOR_TYPE_GRAY, 8, false, true});
  SDL_Surface* s = DecodePng(file.data(), file.size());
  ASSERT_NE(s, nullptr);
  const std::vector<uint32_t> got = Pixels(s);
  SDL_FreeSurface(s);
  int clear = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // At 8-bit grey each byte is one pixel, so Sample(y, x) is that pixel's level.
      const uint32_t v = Sample(y, static_cast<size_t>(x));
      // Level 0 matches the tRNS key and must be fully clear; any other level is opaque grey
      // copied into R, G and B, e.g. 0x35 gives 0xFF353535.
      const uint32_t expected = v == 0 ? 0u : 0xFF000000u | v * 0x010101u;
      clear += v == 0 ? 1 : 0;
      ASSERT_EQ(got[static_cast<size_t>(y) * kW + x], expected) << "pixel (" << x << ", " << y << ")";
    }
  }
  // Sample(0, 0) is 0, so pixel (0, 0) at least takes the clear path.
  EXPECT_GT(clear, 0) << "the picture should show the clear level somewhere";
}

TEST(PngFiles, EveryPictureOfThePackReadsAsSdlImageReadsIt) {
  // TIVA_ASSET_DIR overrides the built-in TIVA_TEST_PACK_DIR; a pack without an Images folder
  // skips the test rather than failing it.
  const char* named = std::getenv("TIVA_ASSET_DIR");
  const char* pack = named != nullptr ? named : TIVA_TEST_PACK_DIR;
  if (!std::filesystem::is_directory(std::filesystem::path(pack) / "Images")) {
    GTEST_SKIP() << pack << " holds no asset pack (build the data target)";
  }
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(pack) / "Images")) {
    if (entry.path().extension() != ".png") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ExpectSameAsSdlImage(file, entry.path().string());
    // An ASSERT inside the helper only returns from the helper, so this check stops the loop at
    // the first file that differs.
    if (HasFatalFailure()) return;
    ++count;
  }
  // A pack holding no .png files fails here instead of passing with nothing compared.
  EXPECT_GT(count, 0);
}

TEST(PngFiles, DamagedFilesAreRefused) {
  const std::vector<uint8_t> good = MakePng({"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false});
  ASSERT_NE(good.size(), 0u);
  std::vector<uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0xFF;  // the pixel data's checksum no longer matches
  std::vector<uint8_t> notPng = good;
  // Byte 1 belongs to the eight-byte PNG signature, so the decoder must reject the file before
  // reading any chunk.
  notPng[1] = 'X';
  // The first 8 bytes are the signature alone; 20 bytes end inside the IHDR chunk, which runs to
  // byte 33.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
      {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"cut in the pixels", std::vector<uint8_t>(good.begin(), good.end() - 30)},
      {"damaged pixels", flipped},
      {"another format", notPng},
  };
  for (const auto& c : cases) {
    // For the empty case, data() may be null with size 0, and the decoder must still return null.
    SDL_Surface* s = DecodePng(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s, nullptr) << c.name;
    // Keeps a wrongly accepted case from leaking its surface.
    if (s != nullptr) SDL_FreeSurface(s);
  }
}

TEST(PngFiles, WrittenPixelsReadBackUnchanged) {
  // These shadow the file-wide kW and kH for this round trip only.
  constexpr int kW = 31, kH = 5;
  std::vector<uint32_t> pixels(kW * kH);
  // Multiplying by a large odd constant gives every pixel different bytes in all four channels,
  // alpha included, so a dropped or reordered channel shows.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 0x9E3779B9u);
  const std::string path = (std::filesystem::temp_directory_path() / "tiva-png-files-test.png").string();
  ASSERT_TRUE(sdl_backend::WritePng(path, pixels.data(), kW, kH));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is removed before any assertion that could end the test, so no temporary file is left
  // behind.
  std::filesystem::remove(path);
  SDL_Surface* back = DecodePng(file.data(), file.size());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Pixels(back), pixels);
  SDL_FreeSurface(back);
  // An unwritable path must come back as false.
  EXPECT_FALSE(sdl_backend::WritePng("/nonexistent-folder/x.png", pixels.data(), kW, kH));
}

}  // namespace
