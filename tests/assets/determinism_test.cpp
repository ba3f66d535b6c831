// The generator paints the same bytes on every run, and packs the same files into archives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/text.h"
#include "tests/assets/pack_support.h"
#include "tools/assetgen/catalogue.h"

namespace fs = std::filesystem;
using namespace packtest;

namespace {

// One of each kind of work: lettering (in every language), a floor from walls, cells, a
// sound effect, music.
std::vector<std::string> SampleFiles() {
  std::vector<std::string> files = {"Images/Title/title.png", "Images/Lounge/Background_Lounge3.png",
                                    "Images/Character/Player.png", "Images/Battle/Item_HPRec.png",
                                    "Sounds/SE/SE_break.ogg", "Sounds/BGM/darkcity.ogg"};
  for (int language = 1; language < LanguageCount(); ++language) {
    files.push_back(assetpack::WordedPath(files[0], LanguageCode(language)));
  }
  return files;
}
const std::vector<std::string> kSample = SampleFiles();

class Generator : public ::testing::Test {
 protected:
  void SetUp() override {
    generator = TIVA_ASSETGEN_PATH;
    ASSERT_TRUE(fs::is_regular_file(generator)) << generator;
    std::random_device seed;
    scratch = fs::temp_directory_path() / ("tiva-assetgen-" + std::to_string(seed()));
    fs::create_directories(scratch);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }
  // Runs the generator on the sample into `dir`; its exit status.
  int Run(const fs::path& dir, const std::vector<std::string>& only, const std::string& extra = "") {
    std::string cmd = "'" + generator + "' '" + dir.string() + "'";
    for (const std::string& o : only) cmd += " --only '" + o + "'";
    return std::system((cmd + " " + extra + " >/dev/null").c_str());
  }
  std::string generator;
  fs::path scratch;
};

TEST_F(Generator, TwoRunsWriteIdenticalBytesAndMatchThePack) {
  ASSERT_EQ(Run(scratch / "a", kSample), 0);
  ASSERT_EQ(Run(scratch / "b", kSample), 0);
  // Once the pack is built, each sample must be in it: a missing file fails rather than skips.
  const bool packBuilt = fs::is_directory(PackDir() / "Images");
  for (const std::string& path : kSample) {
    const auto a = ReadBytes(scratch / "a" / path), b = ReadBytes(scratch / "b" / path);
    ASSERT_FALSE(a.empty()) << path;
    EXPECT_TRUE(a == b) << path << " differs between two runs";
    if (packBuilt) {
      EXPECT_TRUE(a == ReadBytes(PackDir() / path)) << path << " differs from the pack; build the target `data` again";
    }
  }
  // --only keeps the run to what was asked for
  size_t files = 0;
  for (const auto& f : fs::recursive_directory_iterator(scratch / "a")) files += f.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, kSample.size());
}

// Reads a stored zip's central directory: name -> bytes.
std::map<std::string, std::vector<unsigned char>> ReadZip(const std::vector<unsigned char>& z) {
  std::map<std::string, std::vector<unsigned char>> out;
  auto u16 = [&](size_t at) { return uint32_t(z[at]) | uint32_t(z[at + 1]) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (z.size() < 22) return out;
  const size_t end = z.size() - 22;
  if (u32(end) != 0x06054b50) return out;
  size_t at = u32(end + 16);
  for (uint32_t i = 0; i < u16(end + 10); ++i) {
    if (u32(at) != 0x02014b50 || u16(at + 10) != 0) return {};  // stored entries only
    const uint32_t size = u32(at + 24), nameLen = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
    const uint32_t local = u32(at + 42);
    const std::string name(z.begin() + long(at + 46), z.begin() + long(at + 46 + nameLen));
    const size_t data = local + 30 + u16(local + 26) + u16(local + 28);
    out[name] = std::vector<unsigned char>(z.begin() + long(data), z.begin() + long(data + size));
    at += 46 + nameLen + extra + comment;
  }
  return out;
}

TEST_F(Generator, ArchivesHoldEachTopFolderRelativeToIt) {
  const std::vector<std::string> only = {"Images/Battle/Item_", "Sounds/SE/SE_break"};
  ASSERT_EQ(Run(scratch / "loose", only), 0);
  ASSERT_EQ(Run(scratch / "packed", only, "--archives"), 0);
  // nothing loose beside the archives, so a game run there reads them
  EXPECT_FALSE(fs::exists(scratch / "packed" / "Images"));
  EXPECT_FALSE(fs::exists(scratch / "packed" / "Sounds"));
  const auto images = ReadZip(ReadBytes(scratch / "packed" / "Images.yrz"));
  const auto sounds = ReadZip(ReadBytes(scratch / "packed" / "Sounds.yrz"));
  ASSERT_EQ(images.size(), 4u);
  ASSERT_EQ(sounds.size(), 1u);
  for (const char* item : {"Item_HPRec.png", "Item_MPRec.png", "Item_ATKUp.png", "Item_SPDUp.png"}) {
    const std::string name = std::string("Battle/") + item;
    ASSERT_TRUE(images.count(name)) << name;
    EXPECT_TRUE(images.at(name) == ReadBytes(scratch / "loose" / "Images" / name)) << name;
  }
  ASSERT_TRUE(sounds.count("SE/SE_break.ogg"));
  EXPECT_TRUE(sounds.at("SE/SE_break.ogg") == ReadBytes(scratch / "loose" / "Sounds/SE/SE_break.ogg"));
}

}  // namespace
