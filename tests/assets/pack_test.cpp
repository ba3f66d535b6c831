// The generated pack itself: every catalogue entry there, loadable, at its size, and painted
// so that a player can read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/text.h"
#include "tests/assets/pack_support.h"

namespace fs = std::filesystem;
using namespace packtest;
using assetpack::Entry;
using assetpack::Kind;
using assetpack::kCatalogue;
using assetpack::WordedPath;

namespace {

class AssetPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_Init(0); }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(PackDir() / "Images"))
        << "no generated pack in '" << PackDir() << "'; build the target `data` first";
  }
  static Picture Load(const char* path) {
    auto pic = LoadPicture(PackDir() / path);
    EXPECT_TRUE(pic.has_value()) << path;
    return pic ? *pic : Picture{};
  }
  static Sound Decode(const char* path) {
    auto s = DecodeOgg(PackDir() / path);
    EXPECT_TRUE(s.has_value()) << path;
    return s ? *s : Sound{};
  }
};

// Facts about one cell of a sheet.
struct CellStats {
  int visible = 0;       // pixels with alpha above 16
  int peakAlpha = 0;
  double meanR = 0, meanG = 0, meanB = 0;  // over visible pixels, 0..1
  double asymmetry = 0;  // alpha difference between the cell and its mirror image, per pixel
  double cx = 0, cy = 0;  // alpha-weighted centre
};

CellStats Stats(const Picture& p, const Entry& e, int cell) {
  CellStats s;
  const int x0 = (cell % e.columns) * e.cellW, y0 = (cell / e.columns) * e.cellH;
  double weight = 0;
  for (int y = 0; y < e.cellH; ++y)
    for (int x = 0; x < e.cellW; ++x) {
      const uint8_t* px = p.At(x0 + x, y0 + y);
      s.peakAlpha = std::max(s.peakAlpha, int(px[3]));
      s.asymmetry += std::abs(int(px[3]) - p.Alpha(x0 + e.cellW - 1 - x, y0 + y));
      weight += px[3], s.cx += px[3] * x, s.cy += px[3] * y;
      if (px[3] <= 16) continue;
      ++s.visible;
      s.meanR += px[0] / 255.0, s.meanG += px[1] / 255.0, s.meanB += px[2] / 255.0;
    }
  if (s.visible > 0) s.meanR /= s.visible, s.meanG /= s.visible, s.meanB /= s.visible;
  if (weight > 0) s.cx /= weight, s.cy /= weight;
  s.asymmetry /= double(e.cellW) * e.cellH;
  return s;
}

// Mean difference per channel (0..255) between two cells of a sheet.
double CellDifference(const Picture& p, const Entry& e, int a, int b) {
  const int ax = (a % e.columns) * e.cellW, ay = (a / e.columns) * e.cellH;
  const int bx = (b % e.columns) * e.cellW, by = (b / e.columns) * e.cellH;
  double sum = 0;
  for (int y = 0; y < e.cellH; ++y)
    for (int x = 0; x < e.cellW; ++x)
      for (int k = 0; k < 4; ++k) sum += std::abs(int(p.At(ax + x, ay + y)[k]) - int(p.At(bx + x, by + y)[k]));
  return sum / (4.0 * e.cellW * e.cellH);
}

TEST_F(AssetPack, EveryEntryLoadsAtItsCatalogueSize) {
  for (const Entry& e : kCatalogue) {
    const fs::path file = PackDir() / std::string(e.path);
    ASSERT_TRUE(fs::is_regular_file(file)) << e.path;
    if (e.kind == Kind::Image) {
      auto pic = LoadPicture(file);
      ASSERT_TRUE(pic.has_value()) << e.path << ": " << IMG_GetError();
      EXPECT_EQ(pic->w, e.Width()) << e.path;
      EXPECT_EQ(pic->h, e.Height()) << e.path;
    } else {
      auto s = DecodeOgg(file);
      ASSERT_TRUE(s.has_value()) << e.path << " is not Ogg Vorbis";
      EXPECT_EQ(s->rate, 44100) << e.path;
      const bool music = e.look == assetpack::Look::Music;
      EXPECT_GE(s->Seconds(), music ? 3.0 : 0.05) << e.path;
      EXPECT_LE(s->Seconds(), music ? 20.0 : 3.0) << e.path;
    }
  }
}

// Every picture with words in it comes in every language the game has, at the same size,
// and with other pixels than the Japanese one: the words were painted again.
TEST_F(AssetPack, WordedPicturesComeInEveryLanguage) {
  int checked = 0;
  for (const Entry& e : kCatalogue) {
    if (!e.words) continue;
    const auto japanese = LoadPicture(PackDir() / std::string(e.path));
    ASSERT_TRUE(japanese.has_value()) << e.path;
    for (int language = 1; language < LanguageCount(); ++language) {
      const std::string path = WordedPath(e.path, LanguageCode(language));
      const auto translated = LoadPicture(PackDir() / path);
      ASSERT_TRUE(translated.has_value()) << path << " is missing";
      EXPECT_EQ(translated->w, e.Width()) << path;
      EXPECT_EQ(translated->h, e.Height()) << path;
      EXPECT_NE(translated->rgba, japanese->rgba) << path << " is the Japanese picture";
      ++checked;
    }
  }
  EXPECT_GE(checked, 21 * (LanguageCount() - 1));
}

TEST_F(AssetPack, StaysSmallAndCarriesTheFonts) {
  uintmax_t bytes = 0;
  for (const auto& f : fs::recursive_directory_iterator(PackDir()))
    if (f.is_regular_file()) bytes += f.file_size();
  EXPECT_LT(bytes, 50u * 1024 * 1024);
  for (const char* font : {"Font/mplus-1c-black.ttf", "Font/mplus-1c-medium.ttf", "Font/LiberationSans-Regular.ttf",
                           "Font/LiberationSans-Bold.ttf"}) {
    const fs::path f = PackDir() / font;
    ASSERT_TRUE(fs::is_regular_file(f)) << font;
    EXPECT_GT(fs::file_size(f), 10000u) << font;
  }
}

// The title lies over the menu: the rows (x 500..720, y 390..550) and the marker show through.
TEST_F(AssetPack, TitleLetsTheMenuShowThrough) {
  const Picture title = Load("Images/Title/title.png");
  ASSERT_EQ(title.w, 1280);
  for (auto [x, y] : {std::pair{500, 395}, {720, 395}, {600, 470}, {590, 545}, {700, 520}})
    EXPECT_EQ(title.Alpha(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{100, 100}, {640, 200}, {1200, 650}, {300, 470}})
    EXPECT_EQ(title.Alpha(x, y), 255) << x << "," << y;
  // the marker bar for the first row sits on the row once drawn 5 pixels up
  const Picture marker = Load("Images/Title/titleMarker.png");
  EXPECT_GT(marker.Alpha(600, 415 + 5), 0);
  EXPECT_EQ(marker.Alpha(600, 300), 0);
}

// A player sees where to walk: the painted floor covers the places the characters stand on.
TEST_F(AssetPack, AreaFloorsLieUnderTheCharactersStartPoints) {
  auto luminance = [](const Picture& p, int x, int y) {
    double sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const uint8_t* px = p.At(x + dx, y + dy);
        sum += (0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2]) * px[3] / 255.0;
      }
    return sum / 25;
  };
  struct Spot {
    const char* picture;
    int x, y;
    bool floor;
  };
  const Spot kSpots[] = {
      // lounge: new game, back from a mission, the commander, a crew member; outside the deck
      {"Images/Lounge/Background_Lounge2.png", 254, 1552, true},
      {"Images/Lounge/Background_Lounge2.png", 1970, 710, true},
      {"Images/Lounge/Background_Lounge2.png", 1400, 650, true},
      {"Images/Lounge/Background_Lounge2.png", 880, 1085, true},
      {"Images/Lounge/Background_Lounge2.png", 2400, 1600, false},
      {"Images/Lounge/Background_Lounge2.png", 300, 300, false},
      // laboratory: the player's entry, the researcher; below the front edge
      {"Images/Lounge/Background_Lounge3.png", 420, 560, true},
      {"Images/Lounge/Background_Lounge3.png", 630, 270, true},
      {"Images/Lounge/Background_Lounge3.png", 1100, 650, false},
      // the last battlefield: its centre and a random spawn corner; far outside
      {"Images/Battle/BattleArea_4.png", 1536, 1024, true},
      {"Images/Battle/BattleArea_4.png", 1000, 1100, true},
      {"Images/Battle/BattleArea_4.png", 300, 1800, false},
  };
  std::map<std::string, Picture> pictures;
  for (const Spot& s : kSpots) {
    if (!pictures.count(s.picture)) pictures[s.picture] = Load(s.picture);
    const Picture& p = pictures[s.picture];
    // the luminance samples a 5 x 5 block around the spot
    ASSERT_GT(p.w, s.x + 2);
    ASSERT_GT(p.h, s.y + 2);
    const double lum = luminance(p, s.x, s.y);
    if (s.floor)
      EXPECT_GT(lum, 40) << s.picture << " at " << s.x << "," << s.y;
    else
      EXPECT_LT(lum, 40) << s.picture << " at " << s.x << "," << s.y;
  }
}

TEST_F(AssetPack, FloorTilesAreDiamondsWithASide) {
  for (const char* tile : {"Images/Battle/BattleArea_Maptip1_1.png", "Images/Battle/BattleArea_Maptip2_1.png",
                           "Images/Battle/BattleArea_Maptip3_1.png"}) {
    const Picture p = Load(tile);
    ASSERT_EQ(p.w, 600);
    EXPECT_EQ(p.Alpha(300, 150), 255) << tile;  // face centre
    EXPECT_EQ(p.Alpha(300, 330), 255) << tile;  // the side below the front corner
    EXPECT_EQ(p.Alpha(20, 20), 0) << tile;      // corners of the box are empty
    EXPECT_EQ(p.Alpha(580, 320), 0) << tile;
  }
}

// The plain side arcs of the marker sheet are white; each points to its own side.
TEST_F(AssetPack, SideMarkersAreWhiteAndEachOnItsOwnSide) {
  const Entry* e = Find("Images/Character/Marker.png");
  ASSERT_NE(e, nullptr);
  const Picture p = Load("Images/Character/Marker.png");
  ASSERT_EQ(p.w, e->Width());
  ASSERT_EQ(p.h, e->Height());
  const double dx[] = {-1, -1, 1, 1}, dy[] = {-1, 1, 1, -1};  // up-left, down-left, down-right, up-right
  for (int d = 0; d < 4; ++d) {
    const CellStats s = Stats(p, *e, d + 1);
    ASSERT_GT(s.visible, 50) << "cell " << d + 1;
    EXPECT_GT(std::min({s.meanR, s.meanG, s.meanB}), 0.95) << "cell " << d + 1;
    EXPECT_GT((s.cx - 64) * dx[d], 10) << "cell " << d + 1;
    EXPECT_GT((s.cy - 64) * dy[d], 5) << "cell " << d + 1;
  }
}

// The side marks the game draws as they are: every kind on its own side, and the kinds
// apart at a glance: an open side faint, a guarded one a solid bright shield, a counter
// red, a broken shield cyan, the weak point yellow.
TEST_F(AssetPack, SideMarksTellTheKindsApartOnEachSide) {
  const Entry* e = Find("Images/Character/SideMark.png");
  ASSERT_NE(e, nullptr);
  const Picture p = Load("Images/Character/SideMark.png");
  ASSERT_EQ(p.w, e->Width());
  ASSERT_EQ(p.h, e->Height());
  enum { Open, Guarded, Counter, Broken, Weak };
  const double dx[] = {-1, -1, 1, 1}, dy[] = {-1, 1, 1, -1};
  for (int d = 0; d < 4; ++d) {
    CellStats k[5];
    for (int kind = 0; kind < 5; ++kind) {
      SCOPED_TRACE("side " + std::to_string(d) + " kind " + std::to_string(kind));
      k[kind] = Stats(p, *e, kind * 4 + d);
      ASSERT_GT(k[kind].visible, 20);
      EXPECT_GT((k[kind].cx - 64) * dx[d], 10);
      EXPECT_GT((k[kind].cy - 64) * dy[d], 5);
    }
    SCOPED_TRACE("side " + std::to_string(d));
    EXPECT_LT(k[Open].peakAlpha, 160);
    EXPECT_LT(k[Open].visible * 4, k[Guarded].visible);
    EXPECT_EQ(k[Guarded].peakAlpha, 255);
    EXPECT_GT(k[Guarded].meanB, 0.75);
    EXPECT_GT(k[Guarded].meanB, k[Guarded].meanR + 0.2);
    EXPECT_GT(k[Counter].meanR, 0.75);
    EXPECT_GT(k[Counter].meanR, k[Counter].meanG + 0.3);
    EXPECT_GT(k[Counter].meanR, k[Counter].meanB + 0.5);
    EXPECT_GT(k[Broken].meanG, k[Broken].meanR + 0.3);
    EXPECT_LT(k[Broken].visible, k[Guarded].visible);
    EXPECT_GT(k[Weak].meanR, 0.8);
    EXPECT_GT(k[Weak].meanG, 0.8);
    EXPECT_LT(k[Weak].meanB, 0.6);
  }
}

// The edge arrow points right, the way the game turns it from.
TEST_F(AssetPack, EdgeArrowPointsRight) {
  const Picture p = Load("Images/Battle/EnemyArrow.png");
  ASSERT_EQ(p.w, 32);
  ASSERT_EQ(p.h, 32);
  EXPECT_GT(p.Alpha(25, 16), 200);  // toward the tip, halfway down the right edge
  EXPECT_EQ(p.Alpha(28, 3), 0);
  EXPECT_EQ(p.Alpha(28, 28), 0);
  EXPECT_GT(p.Alpha(8, 7), 100);    // the two barbs on the left
  EXPECT_GT(p.Alpha(8, 24), 100);
  EXPECT_EQ(p.Alpha(2, 16), 0);     // the notch between them
}

// Hit sparks grow and fade: more of the cell lights up as they go on, and their last cell is fainter.
TEST_F(AssetPack, HitSparksGrowAndFade) {
  for (int n = 1; n <= 14; ++n) {
    const std::string path = "Images/Effects/damaged_effect" + std::to_string(n) + ".png";
    const Entry* e = Find(path);
    ASSERT_NE(e, nullptr) << path;
    const Picture p = Load(path.c_str());
    ASSERT_EQ(p.w, e->Width()) << path;
    ASSERT_EQ(p.h, e->Height()) << path;
    const CellStats first = Stats(p, *e, 0), middle = Stats(p, *e, e->cells / 2), last = Stats(p, *e, e->cells - 1);
    EXPECT_GT(middle.visible, first.visible) << path;
    EXPECT_LT(last.peakAlpha, first.peakAlpha) << path;
  }
}

// Every character cell shows which way it faces: none is its own mirror image, so the game's
// mirrored draw of a cell looks the other way.
TEST_F(AssetPack, CharacterCellsShowTheirFacing) {
  for (const Entry& e : kCatalogue) {
    if (e.look != assetpack::Look::PlayerBody && e.look != assetpack::Look::PlayerAttack &&
        e.look != assetpack::Look::Npc && e.look != assetpack::Look::Enemy)
      continue;
    const Picture p = Load(std::string(e.path).c_str());
    ASSERT_EQ(p.w, e.Width()) << e.path;
    ASSERT_EQ(p.h, e.Height()) << e.path;
    for (int cell = 0; cell < e.cells; ++cell) {
      const CellStats s = Stats(p, e, cell);
      EXPECT_GT(s.visible, 40) << e.path << " cell " << cell;
      EXPECT_GT(s.asymmetry, 1.0) << e.path << " cell " << cell << " looks the same mirrored";
    }
  }
}

// The twelve enemy kinds and the four items tell apart by colour at a glance.
TEST_F(AssetPack, EnemyKindsAndItemsDifferInColour) {
  auto colours = [&](const std::vector<std::string>& paths) {
    std::vector<CellStats> out;
    for (const std::string& path : paths) {
      const Entry* e = Find(path);
      EXPECT_NE(e, nullptr) << path;
      const Picture p = e != nullptr ? Load(path.c_str()) : Picture{};
      EXPECT_TRUE(e == nullptr || (p.w == e->Width() && p.h == e->Height())) << path;
      // a missing picture keeps its slot, so the names in the messages below stay right
      out.push_back(e != nullptr && p.w == e->Width() && p.h == e->Height() ? Stats(p, *e, 0) : CellStats{});
    }
    return out;
  };
  std::vector<std::string> enemies, items = {"Images/Battle/Item_HPRec.png", "Images/Battle/Item_MPRec.png",
                                             "Images/Battle/Item_ATKUp.png", "Images/Battle/Item_SPDUp.png"};
  for (int k = 0; k < 12; ++k) enemies.push_back("Images/Character/Enemy" + std::to_string(k) + ".png");
  for (const auto& group : {enemies, items}) {
    const std::vector<CellStats> c = colours(group);
    for (size_t i = 0; i < c.size(); ++i)
      for (size_t j = i + 1; j < c.size(); ++j) {
        const double d = std::hypot(c[i].meanR - c[j].meanR, c[i].meanG - c[j].meanG, c[i].meanB - c[j].meanB);
        EXPECT_GT(d, 0.06) << group[i] << " and " << group[j] << " look alike";
      }
  }
}

// Every attack-object kind's sheet has a look of its own (colour or size of what is drawn),
// and its animation changes from cell to cell rather than repeating one picture.
TEST_F(AssetPack, AttackObjectSheetsDifferByKindAndMove) {
  std::vector<std::string> paths = {
      "Images/Character/Enemy1_Attack.png", "Images/Character/Enemy2_Attack.png",
      "Images/Character/Player_VUD_5.png",  "Images/Character/Player_VUD_1.png",
      "Images/Character/Player_VUD_2.png",  "Images/Character/Player_VUD_8.png"};
  for (int kind : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 19}) {
    paths.push_back("Images/Effects/EnemyAttack" + std::to_string(kind) + ".png");
  }
  struct Look {
    CellStats stats;
    int cellW;
  };
  std::vector<Look> looks;
  for (const std::string& path : paths) {
    const Entry* e = Find(path);
    ASSERT_NE(e, nullptr) << path;
    const Picture p = Load(path.c_str());
    ASSERT_EQ(p.w, e->Width()) << path;
    ASSERT_EQ(p.h, e->Height()) << path;
    // the mean over the sheet's cells, so a kind is judged by its whole animation
    CellStats mean;
    int changes = 0;
    for (int cell = 0; cell < e->cells; ++cell) {
      const CellStats c = Stats(p, *e, cell);
      // the beam's sheet leaves a gap between its three runs of cells
      const bool gap = path.ends_with("EnemyAttack19.png") && (cell == 11 || cell == 23);
      EXPECT_TRUE(gap || c.visible > 0) << path << " cell " << cell << " is empty";
      mean.visible += c.visible;
      mean.meanR += c.meanR / e->cells;
      mean.meanG += c.meanG / e->cells;
      mean.meanB += c.meanB / e->cells;
      if (cell > 0 && CellDifference(p, *e, cell - 1, cell) > 0.1) ++changes;
    }
    mean.visible /= e->cells;
    EXPECT_GE(changes, e->cells / 2) << path << " hardly changes from cell to cell";
    looks.push_back({mean, e->cellW});
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      const CellStats& a = looks[i].stats;
      const CellStats& b = looks[j].stats;
      const double colour = std::hypot(a.meanR - b.meanR, a.meanG - b.meanG, a.meanB - b.meanB);
      const double size = std::abs(a.visible - b.visible) / double(std::max({a.visible, b.visible, 1}));
      EXPECT_TRUE(colour > 0.06 || size > 0.25 || looks[i].cellW != looks[j].cellW)
          << paths[i] << " and " << paths[j] << " look alike";
    }
  }
}

// Sounds that mean different things sound different, and the nine music loops differ.
TEST_F(AssetPack, SoundsDifferByUse) {
  const std::vector<const char*> groups[] = {
      {"Sounds/SE/SE_hit_strike.ogg", "Sounds/SE/SE_break.ogg", "Sounds/SE/SE_itemsound.ogg",
       "Sounds/SYSTEM/System01.ogg", "Sounds/SYSTEM/System02.ogg", "Sounds/SE/SE_player_cantskill.ogg"},
      {"Sounds/BGM/toiminatonoyakei.ogg", "Sounds/BGM/shinoobjet.ogg", "Sounds/BGM/noranekonoboudou.ogg",
       "Sounds/BGM/daremoinaisabaku.ogg", "Sounds/BGM/darkcity.ogg", "Sounds/BGM/anotherplanet.ogg",
       "Sounds/BGM/totsugeki.ogg", "Sounds/BGM/dozikkomarch.ogg", "Sounds/BGM/darkmatter.ogg"},
  };
  for (const auto& group : groups) {
    std::vector<Sound> sounds;
    for (const char* path : group) sounds.push_back(Decode(path));
    for (size_t i = 0; i < sounds.size(); ++i) {
      // audible: not a silent placeholder
      int peak = 0;
      for (int16_t v : sounds[i].samples) peak = std::max(peak, std::abs(int(v)));
      EXPECT_GT(peak, 8000) << group[i];
      for (size_t j = i + 1; j < sounds.size(); ++j) {
        const size_t n = std::min(sounds[i].samples.size(), sounds[j].samples.size());
        double diff = 0;
        for (size_t k = 0; k < n; ++k) diff += std::abs(sounds[i].samples[k] - sounds[j].samples[k]);
        EXPECT_GT(diff / double(n), 300) << group[i] << " and " << group[j] << " sound alike";
      }
    }
  }
}

}  // namespace
