// Asset files served from "X.yrz" archives beside folder X, loose files first,
// names matched without regard to letter case.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/platform.h"
#include "platform/common/asset_files.h"
#include "tests/platform_sdl/sdl_fixture.h"
#include "tests/platform_sdl/zip_bytes.h"

namespace {

using zip_bytes::MakeZip;

std::string ReadText(const std::string& path) {
  auto bytes = asset_files::Read(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// Archives are switched on and the "yrz" extension set through the game's Sys_ calls. Later tests
// change both through asset_files directly.
class ArchiveTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    Sys_UseArchives(1);
    Sys_SetArchiveExtension("yrz");
  }
};

TEST_F(ArchiveTest, FilesComeFromTheArchiveBesideTheirFolder) {
  WriteBytes("Images.yrz", MakeZip({{"Common/black.txt", "from Images.yrz"},
                                    {"Title/Logo.txt", "logo"},
                                    {"Sounds/trap.txt", "wrong folder"}}));
  WriteBytes("SOUNDS.YRZ", MakeZip({{"Sounds/SE/hit.txt", "inner folder repeats the archive's name"}}));
  WriteBytes("Event.yrz", MakeZip({{"event0.txt", "outer"}}));
  WriteBytes("Event/Scripts.yrz", MakeZip({{"event0.txt", "inner archive wins"}}));
  WriteBytes("Images/Common/loose.txt", "loose");
  WriteBytes("Images/Common/black.txt", "loose file first");

  // A loose file beats the archive copy. An entry stored as Sounds/trap.txt inside Images.yrz is
  // reached only as Images/Sounds/trap.txt, never as Sounds/trap.txt. SOUNDS.YRZ matches Sounds
  // despite its case, and its entries may repeat the folder name. For Event/Scripts/event0.txt,
  // Event/Scripts.yrz is read rather than Event.yrz.
  const std::pair<const char*, const char*> kCases[] = {
      {"Images/Common/black.txt", "loose file first"},
      {"Images/Common/loose.txt", "loose"},
      {"Images/Title/Logo.txt", "logo"},
      {"images/title/LOGO.TXT", "logo"},
      {"Sounds/SE/hit.txt", "inner folder repeats the archive's name"},
      {"Event/Scripts/event0.txt", "inner archive wins"},
      {"Images/Title/missing.txt", "<none>"},
      {"Images/Sounds/trap.txt", "wrong folder"},
      {"Sounds/trap.txt", "<none>"},
      {"Nothing/at/all.txt", "<none>"},
  };
  for (const auto& [path, expected] : kCases) EXPECT_EQ(ReadText(path), expected) << path;
}

TEST_F(ArchiveTest, ArchivesAreIgnoredWhenSwitchedOff) {
  WriteBytes("Images.yrz", MakeZip({{"a.txt", "archived"}}));
  EXPECT_EQ(ReadText("Images/a.txt"), "archived");
  // With archives off the archived file disappears. Turning them back on under the extension "dat"
  // still finds nothing, since only Images.yrz exists.
  asset_files::SetUseArchives(false);
  EXPECT_EQ(ReadText("Images/a.txt"), "<none>");
  asset_files::SetUseArchives(true);
  asset_files::SetArchiveExtension("dat");
  EXPECT_EQ(ReadText("Images/a.txt"), "<none>");
}

TEST_F(ArchiveTest, BrokenArchivesServeNothing) {
  // One archive has a zip signature followed by junk and the other is empty. Neither serves text,
  // and image and sound loads from them return -1.
  WriteBytes("Images.yrz", "PK\x03\x04 but then nothing that makes sense");
  WriteBytes("Sounds.yrz", "");
  EXPECT_EQ(ReadText("Images/a.txt"), "<none>");
  EXPECT_EQ(ReadText("Sounds/a.txt"), "<none>");
  EXPECT_EQ(Gfx_LoadImage("Images/a.png", 0), -1);
  EXPECT_EQ(Snd_Load("Sounds/a.ogg", 3, -1), -1);
}

// Entry names that list as folders holding themselves sent the listing into endless
// recursion; the rest of such an archive must still serve.
TEST_F(ArchiveTest, EntryNamesThatLoopAreSkipped) {
  const char* kLooping[] = {"a//b", "a/./b", "a/../b", "/a", "a///"};
  for (const char* name : kLooping) {
    SCOPED_TRACE(name);
    // The caches are reset each round so the newly written Sounds.yrz is read instead of what was
    // listed for that name in the round before.
    asset_files::ResetCaches();
    WriteBytes("Sounds.yrz", MakeZip({{name, "odd"}, {"ok.txt", "fine"}}));
    EXPECT_EQ(ReadText("Sounds/ok.txt"), "fine");
    // Asking for a file that is not there makes the lookup go through the whole listing, looping
    // entry included.
    EXPECT_EQ(Snd_Load("Sounds/missing.ogg", 3, -1), -1);
  }
}

// Eight nested folders are still served but forty are not, so the depth limit lies somewhere
// between them.
TEST_F(ArchiveTest, DeepFoldersAreServedUpToABound) {
  std::string shallow, deep;
  for (int i = 0; i < 8; ++i) shallow += "d/";
  for (int i = 0; i < 40; ++i) deep += "d/";
  WriteBytes("Images.yrz", MakeZip({{shallow + "x.txt", "shallow"}, {deep + "y.txt", "too deep"}}));
  EXPECT_EQ(ReadText("Images/" + shallow + "x.txt"), "shallow");
  EXPECT_EQ(ReadText("Images/" + deep + "y.txt"), "<none>");
}

TEST_F(ArchiveTest, PicturesAndFontsLoadFromArchives) {
  // The picture is first written loose under pack, a folder with no archive, only to obtain PNG
  // bytes to pack into Images.yrz. The font bytes come from a system Liberation font. The empty
  // check is placed after the picture checks so that a missing system font fails only the font
  // part.
  WritePng("pack/Chara/face.png", 6, 3, std::vector<uint32_t>(18, 0xFFFFFFFF));
  std::ifstream png("pack/Chara/face.png", std::ios::binary);
  const std::string pngBytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  std::ifstream ttf("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", std::ios::binary);
  const std::string ttfBytes((std::istreambuf_iterator<char>(ttf)), std::istreambuf_iterator<char>());
  WriteBytes("Images.yrz", MakeZip({{"Chara/face.png", pngBytes}}));
  WriteBytes("Font.yrz", MakeZip({{"my-face.ttf", ttfBytes}}));

  const int image = Gfx_LoadImage("Images/chara/FACE.png", 0);
  int w = 0, h = 0;
  ASSERT_EQ(Gfx_ImageSize(image, &w, &h), 0);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 3);
  ASSERT_FALSE(ttfBytes.empty());
  EXPECT_GT(Sys_RegisterFontFile("Font/my-face.ttf"), 0);
}

}  // namespace
