// A damaged data folder is played as far as it goes, and every file that cannot be
// loaded is named once on standard error with the reason; archives that do not open
// are also told at start-up.
#include <fstream>
#include <iterator>
#include <string>

#include "app/platform.h"
#include "app/text.h"
#include "platform/sdl/load_reports.h"
#include "tests/platform_sdl/sdl_fixture.h"
#include "tests/platform_sdl/zip_bytes.h"

namespace {

class LoadReportsTest : public SdlTest {
 protected:
  // English, as a desktop that is not Japanese reads them (and as the scripts grep them).
  void SetUp() override {
    SdlTest::SetUp();
    sdl_backend::ForgetReports();
    SetLanguage("en");
  }
  void TearDown() override {
    if (capturing) ::testing::internal::GetCapturedStderr();
    SetLanguage("ja");
    SdlTest::TearDown();
  }
  void Capture() {
    ::testing::internal::CaptureStderr();
    capturing = true;
  }
  std::string Said() {
    capturing = false;
    return ::testing::internal::GetCapturedStderr();
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  bool capturing = false;
};

// Loads a picture and draws it, which waits for a picture decoded in the background.
int LoadAndDraw(const char* path) {
  const int image = Gfx_LoadImage(path, 0);
  if (image >= 0) Gfx_Draw(0, 0, image, 1);
  return image;
}

TEST_F(LoadReportsTest, EachFileThatDoesNotLoadIsNamedOnceWithItsReason) {
  WriteSolidPng("Images/whole.png", 64, 32, 0xFF204080);
  WriteSolidPng("Images/cut.png", 64, 32, 0xFF204080);
  std::string cut;
  {
    std::ifstream in("Images/cut.png", std::ios::binary);
    cut.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  WriteBytes("Images/cut.png", cut.substr(0, cut.size() - 30));
  WriteBytes("Images/text.png", "just words");
  WriteBytes("Sounds/noise.ogg", "OggS and then nothing an Ogg file holds");
  WriteBytes("Sounds/words.ogg", "not a sound at all");
  WriteOgg("Sounds/fine.ogg", 100);

  struct Case {
    const char* path;
    bool sound;
    const char* said;  // empty: loads
  };
  const Case cases[] = {
      {"Images/whole.png", false, ""},
      {"Images/Character/Player.png", false, "Images/Character/Player.png: it is missing"},
      {"Images/cut.png", false, "Images/cut.png: the PNG picture is damaged"},
      {"Images/text.png", false, "Images/text.png: it is not a PNG picture"},
      {"Sounds/fine.ogg", true, ""},
      {"Sounds/noise.ogg", true, "Sounds/noise.ogg: the sound is damaged"},
      {"Sounds/words.ogg", true, "Sounds/words.ogg: it is not an Ogg Vorbis or WAV sound"},
  };
  Capture();
  // Twice, as scenes load their files again; the second time says nothing new.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      if (c.sound) {
        const int sound = Snd_Load(c.path, 3, -1);
        if (sound >= 0) Snd_Play(sound, 1, 1);
      } else {
        LoadAndDraw(c.path);
      }
    }
  }
  const std::string said = Said();
  for (const Case& c : cases) {
    if (*c.said == '\0') {
      EXPECT_EQ(Count(said, c.path), 0) << c.path << " loads; said:\n" << said;
    } else {
      EXPECT_EQ(Count(said, std::string("tiva: cannot load ") + c.said), 1) << said;
    }
  }
  // The game goes on as before: the broken picture draws nothing, the whole one draws.
  EXPECT_EQ(Gfx_LoadImage("Images/Character/Player.png", 0), -1);
  EXPECT_GE(Gfx_LoadImage("Images/whole.png", 0), 0);
}

TEST_F(LoadReportsTest, SaysItInTheChosenLanguage) {
  const struct {
    const char* language;
    const char* said;
  } cases[] = {
      {"en", "tiva: cannot load Images/gone.png: it is missing\n"},
      {"ja", "tiva: Images/gone.png を読み込めません: ファイルがありません\n"},
  };
  for (const auto& c : cases) {
    sdl_backend::ForgetReports();
    ASSERT_TRUE(SetLanguage(c.language));
    Capture();
    EXPECT_EQ(Gfx_LoadImage("Images/gone.png", 0), -1);
    EXPECT_EQ(Said(), c.said) << c.language;
  }
}

TEST_F(LoadReportsTest, AnArchiveThatDoesNotOpenIsToldAtStartAndForEachFileItWouldHold) {
  WriteBytes("Images.yrz", "this was never a zip file");
  WriteBytes("Sounds.yrz", zip_bytes::MakeZip({{"SE/hit.ogg", "inside"}}));
  Sys_End();
  Sys_UseArchives(1);
  Sys_SetArchiveExtension("yrz");
  Capture();
  ASSERT_EQ(Sys_Init(), 0);
  EXPECT_EQ(Gfx_LoadImage("Images/Title/back.png", 0), -1);
  const std::string said = Said();
  // The start-up dialog (also on standard error) names the broken archive only.
  EXPECT_NE(said.find("These archives do not open"), std::string::npos) << said;
  EXPECT_EQ(Count(said, "Images.yrz"), 2) << said;
  EXPECT_EQ(Count(said, "Sounds.yrz"), 0) << said;
  const std::string told = "cannot load Images/Title/back.png: it is missing, and an archive that may hold it";
  EXPECT_NE(said.find(told + " does not open (Images.yrz: "), std::string::npos) << said;
}

}  // namespace
