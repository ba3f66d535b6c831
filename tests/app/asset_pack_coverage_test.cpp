// Walks the game's own scenes over the generated picture and sound pack and fails on every
// file a scene asks for that the pack does not have (or has too small for its cells).
// New scenes and new story states join by adding a row to kWalks.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/scene.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "platform/common/asset_files.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"
#include "world/area_mgr.h"

namespace fs = std::filesystem;

namespace {

struct Walk {
  const char* name;
  SceneId scene;
  int mission;      // Progress.missionNumber: picks the battle, the lounge layout and its area
  int missionDone;  // Progress.missionDone
  int event;        // Progress.eventNumber for the event scene
  int loungeEntry;  // how the lounge is entered
  int frames;
  std::vector<int> presses;  // one key pressed every 20 frames, in turn
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

using K = std::vector<int>;
const K kMenuKeys = {Key::Down, Key::Up, Key::Enter, Key::Escape};
const K kPlayKeys = {Key::W, Key::E, Key::Enter, Key::I, Key::O, Key::P, Key::D, Key::Escape, Key::Enter};
const K kStoryKeys = {Key::Enter, Key::Enter, Key::Enter, Key::Space};

// The title, options and credit roll; every battle area and music; both lounge layouts; the
// scripted events (areas 0 and 3 with their text images and actors).
const Walk kWalks[] = {
    {"title", SceneId::Title, 1, 0, 0, 0, 300, kMenuKeys},
    {"options", SceneId::Config, 1, 0, 0, 0, 200, {Key::Right, Key::Down, Key::Left, Key::Up}},
    {"credit", SceneId::Credit, 1, 0, 0, 0, 120, {}},
    {"battle 1", SceneId::Battle, 1, 0, 0, 1, 400, kPlayKeys},
    {"battle 7", SceneId::Battle, 7, 0, 0, 1, 200, kPlayKeys},
    {"battle 9", SceneId::Battle, 9, 0, 0, 1, 200, kPlayKeys},
    {"battle 16", SceneId::Battle, 16, 0, 0, 1, 200, kPlayKeys},
    {"battle 18", SceneId::Battle, 18, 0, 0, 1, 200, kPlayKeys},
    {"battle 20", SceneId::Battle, 20, 0, 0, 1, 200, kPlayKeys},
    {"lounge, first layout", SceneId::Lounge, 2, 0, 0, 0, 300, kPlayKeys},
    {"lounge, second layout", SceneId::Lounge, 8, 1, 0, 1, 300, kPlayKeys},
    {"event 0", SceneId::Event, 1, 0, 0, 0, 300, kStoryKeys},
    {"event 1", SceneId::Event, 1, 1, 1, 0, 300, kStoryKeys},
    {"event 2", SceneId::Event, 3, 0, 2, 0, 300, kStoryKeys},
    {"event 4", SceneId::Event, 6, 0, 4, 0, 300, kStoryKeys},
    {"event 5", SceneId::Event, 6, 0, 5, 0, 300, kStoryKeys},
    {"event 6", SceneId::Event, 7, 0, 6, 0, 300, kStoryKeys},
    {"event 12", SceneId::Event, 5, 0, 12, 0, 300, kStoryKeys},
    {"event 13", SceneId::Event, 5, 0, 13, 0, 300, kStoryKeys},
    {"event 38", SceneId::Event, 2, 0, 38, 0, 300, kStoryKeys},
};

// The font files that serve each face the game asks for.
const std::map<std::string, std::string> kFaceFiles = {
    {"M+ 1c black", "Font/mplus-1c-black.ttf"},
    {"M+ 1c medium", "Font/mplus-1c-medium.ttf"},
    {"Arial", "Font/LiberationSans-Regular.ttf"},
};

bool PngSize(const std::string& path, int* w, int* h) {
  auto bytes = asset_files::Read(path);
  if (!bytes || bytes->size() < 24 || (*bytes)[1] != 'P' || (*bytes)[2] != 'N' || (*bytes)[3] != 'G') return false;
  auto be32 = [&](int at) {
    const uint8_t* b = bytes->data() + at;
    return int(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
  };
  *w = be32(16), *h = be32(20);
  return true;
}

// Every load of the recorded calls that the pack cannot serve, once per path.
std::set<std::string> MissingFiles() {
  std::set<std::string> missing;
  for (const headless::Call& c : headless::Calls()) {
    if ((c.op == "Gfx_LoadImage" || c.op == "Snd_Load") && c.args.at(0) == -1) {
      missing.insert(c.op + " " + c.text);
    } else if (c.op == "Gfx_LoadImageCells") {
      int w = 0, h = 0;
      const int columns = int(c.args[1]), rows = int(c.args[2]), cellW = int(c.args[3]), cellH = int(c.args[4]);
      if (!PngSize(c.text, &w, &h)) {
        missing.insert(c.op + " " + c.text);
      } else if (columns * cellW > w || rows * cellH > h || c.args[0] > columns * rows) {
        missing.insert(c.op + " " + c.text + " is " + std::to_string(w) + "x" + std::to_string(h) + ", too small for " +
                       std::to_string(columns) + "x" + std::to_string(rows) + " cells of " +
                       std::to_string(cellW) + "x" + std::to_string(cellH));
      }
    } else if (c.op == "Sys_RegisterFontFile" && !asset_files::ResolveLoose(c.text)) {
      missing.insert(c.op + " " + c.text);
    } else if (c.op == "Font_Create") {
      auto face = kFaceFiles.find(c.text);
      if (face == kFaceFiles.end() || !asset_files::ResolveLoose(face->second))
        missing.insert("font face " + c.text);
    }
  }
  return missing;
}

int LoadsRecorded() {
  int n = 0;
  for (const char* op : {"Gfx_LoadImage", "Gfx_LoadImageCells", "Snd_Load", "Sys_RegisterFontFile", "Font_Create"})
    n += int(headless::CallsOf(op).size());
  return n;
}

// A data folder of the test's own (settings and saves land there) that sees the pack's folders.
class PackFolderTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const fs::path pack = AssetPackDir();
    ASSERT_FALSE(pack.empty()) << "TIVA_ASSET_DIR is not set";
    ASSERT_TRUE(fs::is_directory(pack / "Images")) << "no generated pack in " << pack
                                                   << "; build the target `data` first";
    for (const char* folder : {"Images", "Sounds", "Font"})
      fs::create_directory_symlink(fs::absolute(pack / folder), dataDir / folder);
    asset_files::ResetCaches();
  }
};

class AssetPackCoverageTest : public PackFolderTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(AssetPackCoverageTest, EveryFileTheSceneLoadsIsInThePack) {
  const Walk& walk = GetParam();
  ResetProgress();
  Progress.missionNumber = walk.mission;
  Progress.missionDone = walk.missionDone;
  Progress.eventNumber = walk.event;
  LoungeEntry = walk.loungeEntry;
  MainLoop loop;
  ASSERT_TRUE(loop.Startup());
  if (walk.scene != SceneId::Title) loop.Scenes()->ChangeScene(walk.scene);
  std::vector<std::vector<int>> script(size_t(walk.frames));
  for (size_t i = 0; i < walk.presses.size(); ++i) {
    const size_t frame = 60 + 20 * i;
    if (frame < script.size()) script[frame] = {walk.presses[i]};
  }
  headless::ScriptKeys(script);
  for (int frame = 0; frame < walk.frames; ++frame) {
    // Halfway, a window-mode switch makes the scene load its pictures and fonts again.
    if (frame == walk.frames / 2) WindowModeChangePending = true;
    if (loop.RunIteration() != MainLoop::Result::Continue) break;
  }
  loop.Shutdown();
  const std::set<std::string> missing = MissingFiles();
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    return "files the pack lacks:" + list;
  }();
  // Start-up always registers the two font files, so a walk that loads nothing is broken.
  EXPECT_GE(LoadsRecorded(), 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, AssetPackCoverageTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != 0; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// Every area the game shows, loaded and drawn as a scene does, through its reload after a
// window-mode switch too.
class AreaPackCoverageTest : public PackFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(AreaPackCoverageTest, EveryPictureOfTheAreaIsInThePack) {
  const int area = GetParam();
  float x = 1536, y = 1024;
  Sys_Init();
  AreaMgr& mgr = AreaMgr::Instance();
  mgr.Load(area, &x, &y, false);
  for (int frame = 0; frame < 3; ++frame) {
    mgr.UpdateCamera();
    mgr.DrawBack();
    mgr.DrawFront();
    ++mgr.tickCount;
  }
  mgr.LoadImages();
  AreaMgr::Destroy();
  EXPECT_GT(AreaWidth, 0);
  const std::set<std::string> missing = MissingFiles();
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    return "files the pack lacks:" + list;
  }();
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaPackCoverageTest, ::testing::Values(0, 2, 3, 5, 6, 7, 8, 9, 10, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return "Area" + std::to_string(info.param); });

// The music and menu sounds every scene shares.
TEST_F(PackFolderTest, TheSoundBankFindsAllItsFiles) {
  SoundBank& bank = SoundBank::Instance();
  EXPECT_EQ(int(headless::CallsOf("Snd_Load").size()), 18);
  EXPECT_TRUE(MissingFiles().empty());
  for (int32_t handle : bank.Bgm) EXPECT_NE(handle, -1);
  EXPECT_NE(bank.SysCursor, -1);
  EXPECT_NE(bank.SysDecide, -1);
}

// The checker itself: a load the pack cannot serve and a sheet cut too big are both reported.
TEST_F(PackFolderTest, ReportsMissingFilesAndSheetsTooSmallForTheirCells) {
  int cells[64];
  Gfx_LoadImage("Images/Nowhere/none.png");
  Gfx_LoadImageCells("Images/Character/Player.png", 20, 4, 5, 64, 64, cells);   // fits
  Gfx_LoadImageCells("Images/Character/Player.png", 40, 8, 5, 64, 64, cells);   // twice as wide
  Snd_Load("Sounds/SE/none.ogg");
  Font_Create("Comic Sans", 20, 1, 2);
  const std::set<std::string> missing = MissingFiles();
  EXPECT_EQ(missing.size(), 4u);
  EXPECT_TRUE(missing.count("Gfx_LoadImage Images/Nowhere/none.png"));
  EXPECT_TRUE(missing.count("Snd_Load Sounds/SE/none.ogg"));
  EXPECT_TRUE(missing.count("font face Comic Sans"));
  // The fourth is the sheet cut too big, not the one that fits.
  int tooSmall = 0;
  for (const std::string& m : missing) {
    if (m.rfind("Gfx_LoadImageCells Images/Character/Player.png is ", 0) == 0) {
      ++tooSmall;
      EXPECT_NE(m.find("too small for 8x5 cells of 64x64"), std::string::npos) << m;
    }
  }
  EXPECT_EQ(tooSmall, 1);
}

}  // namespace
