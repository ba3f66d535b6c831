// Fonts by face name, outlined and formatted text, tinting, and the text cache.
#include <filesystem>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMplusDir = "/usr/share/fonts/opentype/mplus/";

class FontTest : public SdlTest {
 protected:
  int Ink(int font, const char* text, int x = 0, int y = 0) {
    Sys_ClearScreen();
    Font_Draw(x, y, text, Gfx_Color(255, 255, 255), font);
    Grab();
    return LitPixels(0, 0, 1280, 200);
  }
};

TEST_F(FontTest, FaceNamesPickTheirRegisteredFiles) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  const int black = Font_Create("M+ 1c black", 32, 6, 2);
  const int medium = Font_Create("M+ 1c medium", 32, 6, 2);
  ASSERT_GE(black, 0);
  ASSERT_GE(medium, 0);
  // The same Japanese text: the black face puts down clearly more ink.
  const int blackInk = Ink(black, "読み込み失敗");
  const int mediumInk = Ink(medium, "読み込み失敗");
  EXPECT_GT(mediumInk, 500);
  EXPECT_GT(blackInk, mediumInk * 11 / 10);
  // Six code points make six glyphs, not eighteen bytes' worth of boxes.
  const int one = Ink(medium, "読");
  EXPECT_GT(mediumInk, one * 3);
  EXPECT_LT(mediumInk, one * 12);
}

// What Font_Width says is where the ink of Font_Draw ends, give or take a glyph's bearing.
TEST_F(FontTest, WidthIsTheExtentOfTheDrawnText) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  const int font = Font_Create("M+ 1c medium", 20, 3, 3);
  for (const char* text : {"Head for the collection site?", "回収地に向かいますか？", "ＢＧＭ W"}) {
    SCOPED_TRACE(text);
    Sys_ClearScreen();
    Font_Draw(0, 100, text, Gfx_Color(255, 255, 255), font);
    Grab();
    int right = 0;
    for (int x = 0; x < 1280; ++x) {
      if (LitPixels(x, 90, x + 1, 140) > 0) right = x + 1;
    }
    const int width = Font_Width(text, font);
    EXPECT_GT(right, 40);
    EXPECT_NEAR(width, right, 4);
  }
  EXPECT_EQ(Font_Width("ＢＧＭ", font), Font_Width("BGM", font));  // drawn as their twins
  EXPECT_EQ(Font_Width("", font), 0);
  EXPECT_EQ(Font_Width("text", 12345), 0);
}

TEST_F(FontTest, FullWidthLettersMissingFromTheFaceDrawAsTheirAsciiTwins) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  const int font = Font_Create("M+ 1c black", 50, 10, 2);
  const int ascii = Ink(font, "BGM");
  EXPECT_GT(ascii, 500);
  EXPECT_EQ(Ink(font, "ＢＧＭ"), ascii);
  // Mixed with Japanese text, which the face does have.
  EXPECT_EQ(Ink(font, "その他ＢＧＭ"), Ink(font, "その他BGM"));
}

TEST_F(FontTest, CapitalsStartNearTheTopOfTheLineAtEverySize) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  // The options screen frames a size-60 "BGM" in a box from y - 5 to y + 65: the letters
  // must start in the upper part of that line and end inside it.
  for (int size : {20, 40, 60, 80}) {
    SCOPED_TRACE(size);
    const int font = Font_Create("M+ 1c black", size, 10, 2);
    Sys_ClearScreen();
    Font_Draw(100, 300, "BGM", Gfx_Color(255, 255, 255), font);
    Grab();
    int top = -1, bottom = -1;
    for (int y = 200; y < 500; ++y) {
      if (LitPixels(100, y, 1280, y + 1) == 0) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    ASSERT_GE(top, 300);
    EXPECT_LE(top - 300, size / 4);
    EXPECT_LE(bottom - 300, size * 95 / 100);
  }
}

TEST_F(FontTest, UnknownFacesAndArialStillDrawText) {
  const int arial = Font_Create("Arial", 24, 3, 2);
  const int arialBold = Font_Create("Arial", 24, 9, 2);
  const int unknown = Font_Create("No Such Face", 24, 6, 2);
  ASSERT_GE(arial, 0);
  ASSERT_GE(arialBold, 0);
  ASSERT_GE(unknown, 0);
  const int regular = Ink(arial, "HELLO 123");
  EXPECT_GT(regular, 200);
  EXPECT_GT(Ink(arialBold, "HELLO 123"), regular * 11 / 10);
  EXPECT_GT(Ink(unknown, "HELLO 123"), 200);
}

// Zero-byte or damaged font files in the data folder fall back to the system's copies of
// the same faces, as missing ones do; registration still reports the broken file.
TEST_F(FontTest, BrokenFontFilesFallBackToTheSystemsFonts) {
  if (!fs::exists(fs::path(kMplusDir) / "Mplus1-Black.otf")) GTEST_SKIP() << "fonts-mplus is not installed";
  const std::string damaged = std::string("\0\1\0\0", 4) + std::string(4000, 'x');
  WriteBytes("Font/mplus-1c-black.ttf", "");
  WriteBytes("Font/mplus-1c-medium.ttf", damaged);
  WriteBytes("Font/LiberationSans-Regular.ttf", damaged);
  WriteBytes("Font/LiberationSans-Bold.ttf", "");
  EXPECT_EQ(Sys_RegisterFontFile("Font/mplus-1c-black.ttf"), 0);
  EXPECT_EQ(Sys_RegisterFontFile("Font/mplus-1c-medium.ttf"), 0);
  const std::pair<const char*, int> kFaces[] = {{"M+ 1c black", 6}, {"M+ 1c medium", 6}, {"Arial", 3}, {"Arial", 9}};
  for (const auto& [face, thickness] : kFaces) {
    SCOPED_TRACE(std::string(face) + " " + std::to_string(thickness));
    const int font = Font_Create(face, 32, thickness, 2);
    ASSERT_GE(font, 0);
    EXPECT_GT(Ink(font, "Text 123"), 300);
  }
  // Each M+ face is its own again, not one stand-in for both: black inks more.
  const int black = Font_Create("M+ 1c black", 32, 6, 2);
  const int medium = Font_Create("M+ 1c medium", 32, 6, 2);
  EXPECT_GT(Ink(black, "読み込み失敗"), Ink(medium, "読み込み失敗") * 11 / 10);
}

TEST_F(FontTest, OutlinedTextHasItsEdgeColourAroundTheFill) {
  const int font = Font_Create("Arial", 40, 6, 3, -1, 2);
  ASSERT_GE(font, 0);
  Font_Draw(100, 100, "I", Gfx_Color(255, 0, 0), font, Gfx_Color(0, 0, 255));
  Grab();
  int fill = 0, edge = 0, leftmostEdge = 2000, leftmostFill = 2000;
  for (int y = 90; y < 160; ++y) {
    for (int x = 90; x < 140; ++x) {
      const Rgb p = At(x, y);
      if (p.r > 200 && p.b < 50) {
        ++fill;
        leftmostFill = std::min(leftmostFill, x);
      }
      if (p.b > 200 && p.r < 50) {
        ++edge;
        leftmostEdge = std::min(leftmostEdge, x);
      }
    }
  }
  EXPECT_GT(fill, 20);
  EXPECT_GT(edge, 20);
  EXPECT_LT(leftmostEdge, leftmostFill);
}

TEST_F(FontTest, FormatDrawsWhatPrintfWouldWrite) {
  const int font = Font_Create("Arial", 24, 6, 2);
  Font_DrawFormat(0, 0, Gfx_Color(255, 255, 255), font, "%d/%s %03d", 12, "ab", 7);
  Grab();
  const std::vector<uint32_t> formatted = pixels;
  Sys_ClearScreen();
  Font_Draw(0, 0, "12/ab 007", Gfx_Color(255, 255, 255), font);
  Grab();
  EXPECT_EQ(formatted, pixels);
  EXPECT_GT(LitPixels(0, 0, 300, 40), 100);
  // Longer than any fixed buffer, and whole: drawn as it is, it finds the formatted
  // string's entry in the text cache rather than rasterising anew.
  const std::string longText(600, 'x');
  EXPECT_EQ(Font_DrawFormat(0, 100, Gfx_Color(255, 255, 255), font, "%s", longText.c_str()), 0);
  const int rendered = sdl_backend::TextRenderCount();
  EXPECT_EQ(Font_Draw(0, 100, longText.c_str(), Gfx_Color(255, 255, 255), font), 0);
  EXPECT_EQ(sdl_backend::TextRenderCount(), rendered);
}

TEST_F(FontTest, RepeatedStringsAreRasterisedOnce) {
  const int font = Font_Create("Arial", 24, 6, 2);
  const int other = Font_Create("Arial", 30, 6, 2);
  for (int frame = 0; frame < 10; ++frame) {
    Sys_ClearScreen();
    Font_Draw(0, 0, "SCORE", Gfx_Color(255, 255, 255), font);
    Gfx_SetTint(100, 100, 100);
    Font_Draw(0, 40, "SCORE", Gfx_Color(255, 0, 0), font);  // other colour and tint: same entry
    Gfx_SetTint(255, 255, 255);
    Font_DrawFormat(0, 80, Gfx_Color(255, 255, 255), font, "%d", frame % 2);
    Sys_Present();
  }
  EXPECT_EQ(sdl_backend::TextRenderCount(), 3);
  Font_Draw(0, 0, "SCORE", Gfx_Color(255, 255, 255), other);  // another font is another entry
  EXPECT_EQ(sdl_backend::TextRenderCount(), 4);
  Font_Free(other);
  EXPECT_EQ(sdl_backend::CachedTextCount(), 3);

  // Strings no longer drawn give their textures back after a few seconds.
  for (int frame = 0; frame < 300; ++frame) {
    Font_Draw(0, 0, "KEPT", Gfx_Color(255, 255, 255), font);
    Sys_Present();
  }
  EXPECT_EQ(sdl_backend::CachedTextCount(), 1);
}

TEST_F(FontTest, DefaultFontDrawsWithoutAHandle) {
  EXPECT_EQ(Font_DrawDefault(10, 10, "default", Gfx_Color(255, 255, 255), 0), 0);
  Grab();
  EXPECT_GT(LitPixels(0, 0, 200, 40), 50);
  EXPECT_EQ(Font_Draw(10, 10, "", Gfx_Color(255, 255, 255), Font_Create("Arial", 10, 6, 2)), 0);
}

}  // namespace
