/*
 * Reads PNG files from memory into 32-bit ARGB SDL surfaces and writes ARGB pixels out as PNG
 * files, both through libpng. Decoding checks the header's size against the bounds with PngSize
 * before libpng is set up. Decode then reads from a MemoryReader through ReadFromMemory, and
 * DecodeInto turns every colour type into 8-bit B, G, R, A rows written straight into the surface.
 * Any libpng error goes through Fail, which copies the message into an ErrorText and jumps back to
 * Decode's setjmp. There the half-built surface is freed and the message becomes the LoadFailure
 * detail.
 */
#include "platform/sdl/png_files.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace sdl_backend {
namespace {

// The cursor over the caller's bytes that libpng pulls from; `at` never passes `size`.
struct MemoryReader {
  const uint8_t* bytes;
  size_t size;
  size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // Asking for more than is left raises a libpng error, which ends in the jump back to Decode.
  if (count > r->size - r->at) png_error(png, "the file ends early");
  std::memcpy(out, r->bytes + r->at, count);
  r->at += count;
}

// libpng's words on why it gave up, kept for the caller's report.
struct ErrorText {
  // A longer message is cut to 159 characters.
  char text[160];
};

// libpng's error callback; it must not return, so it ends in png_longjmp to the setjmp in Decode.
[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
  if (error != nullptr && message != nullptr) {
    std::strncpy(error->text, message, sizeof error->text - 1);
    error->text[sizeof error->text - 1] = '\0';
  }
  png_longjmp(png, 1);
}
// Warnings are dropped; only errors stop a decode.
void IgnoreWarning(png_structp, png_const_charp) {}

bool WithinBounds(uint32_t width, uint32_t height) {
  // The product is taken in 64 bits: 16384 x 16384 is within each side's limit, but its
  // 268,435,456 pixels exceed the 33,554,432 allowed in all.
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         uint64_t{width} * height <= kMaxPicturePixels;
}

void SetFailure(LoadFailure* failure, LoadProblem problem, std::string detail) {
  if (failure != nullptr) *failure = LoadFailure{problem, std::move(detail)};
}

// For 20000 x 100 this gives "20000 x 100 pixels; at most 16384 a side and 33554432 in all".
std::string SizeDetail(uint32_t width, uint32_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
         std::to_string(kMaxPictureSide) + " a side and " + std::to_string(kMaxPicturePixels) + " in all";
}

// libpng reports errors by longjmp; nothing here has a destructor to skip.
void DecodeInto(png_structp png, png_infop info, SDL_Surface** result) {
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  // Grey pictures, after the expansion above, become three equal channels.
  if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  // B, G, R, A in memory: one little-endian 0xAARRGGBB word per pixel.
  png_set_bgr(png);
  // The filler byte lands where alpha would be, so a picture without alpha comes out opaque.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // Each transform above must have left 4 bytes a pixel; a width of 100 must give 400-byte rows.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row layout");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  // Raised as a libpng error so that this failure takes the same cleanup path as a damaged file.
  if (surface == nullptr) png_error(png, "out of memory");
  *result = surface;  // freed should a later row fail
  // Straight into the surface; an interlaced picture fills each row over its passes.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      // Rows start at y * pitch, not y * width * 4, because SDL may pad each row.
      png_read_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, nullptr);
    }
  }
  png_read_end(png, nullptr);
}

// `error` lives outside the function that calls setjmp, so what libpng writes into it
// before the jump is still there after.
void Decode(const uint8_t* bytes, size_t size, SDL_Surface** result, ErrorText& error, LoadFailure* failure) {
  // The ErrorText is handed to libpng as its error pointer, for Fail to fill.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Fail, IgnoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    SetFailure(failure, LoadProblem::DamagedPng, "out of memory");
    return;
  }
  MemoryReader reader{bytes, size, 0};
  // Returns nonzero when Fail jumps back from anywhere inside DecodeInto or ReadFromMemory.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    // A surface is only there when the error came after it was made.
    if (*result != nullptr) SDL_FreeSurface(*result);
    *result = nullptr;
    SetFailure(failure, LoadProblem::DamagedPng, error.text);
    return;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  DecodeInto(png, info, result);
  png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

SDL_Surface* DecodePng(const uint8_t* bytes, size_t size, LoadFailure* failure) {
  // The header's size settles the bounds before libpng takes any memory; libpng insists
  // on the same header.
  int width = 0, height = 0;
  if (!PngSize(bytes, size, &width, &height, failure)) return nullptr;
  SDL_Surface* surface = nullptr;
  // Zeroed, so the detail is empty if libpng gave no message.
  ErrorText error{};
  Decode(bytes, size, &surface, error, failure);
  return surface;
}

bool PngSize(const uint8_t* bytes, size_t size, int* width, int* height, LoadFailure* failure) {
  // Signature, then the first chunk: its length, "IHDR", width and height (big-endian).
  constexpr size_t kHeaderEnd = 8 + 4 + 4 + 8;
  if (bytes == nullptr || size < kHeaderEnd || png_sig_cmp(bytes, 0, 8) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0) {
    // The header is only checked for its shape; the rest of the file is left to libpng.
    SetFailure(failure, LoadProblem::NotPng, {});
    return false;
  }
  auto big = [bytes](size_t at) {
    // Four big-endian bytes at `at`: 00 00 01 00 gives 256.
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  const uint32_t w = big(16), h = big(20);
  if (w == 0 || h == 0) {
    SetFailure(failure, LoadProblem::DamagedPng, "no pixels");
    return false;
  }
  if (!WithinBounds(w, h)) {
    SetFailure(failure, LoadProblem::PictureTooLarge, SizeDetail(w, h));
    return false;
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height) {
  if (pixels == nullptr || width <= 0 || height <= 0) return false;
  png_image image;
  // Zeroing leaves the image's opaque pointer null, which the simplified write API asks for.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  // BGRA byte order is how a little-endian ARGB8888 word lies in memory, so the pixels need no
  // copy.
  image.format = PNG_FORMAT_BGRA;
  // The row stride is width * 4 bytes: the rows are taken as packed, with no padding.
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels, width * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace sdl_backend
