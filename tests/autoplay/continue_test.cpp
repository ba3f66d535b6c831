// CONTINUE through the real scenes, played by the autoplay: a new game up to the lounge
// after battle 1, a new process that continues there and rests on into the story, shops
// at the machine, and a third process that continues with what was bought.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/resume_record.h"
#include "app/save.h"
#include "event/scene_event.h"
#include "app/scene_mgr.h"
#include "lounge/scene_lounge.h"
#include "platform/headless/headless.h"
#include "tests/autoplay/pilot/story_pilot.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 1;

class ContinueTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pack = AssetPackDir();
    if (pack.empty()) GTEST_SKIP() << "TIVA_ASSET_DIR names no asset pack";
    for (const char* folder : {"Images", "Sounds", "Font"}) {
      fs::create_directory_symlink(pack / folder, dataDir / folder);
    }
  }

  // A new run of the game, as a new process would start it (the save folder stays).
  void StartProcess(uint32_t seed) {
    if (loop) loop->Shutdown();
    ResetGameGlobals();
    headless::SeedRandom(seed);
    loop = std::make_unique<MainLoop>();
    pilot = std::make_unique<StoryPilot>(seed, std::set<int>{0});
    keys = KeyPlan{};
    ASSERT_TRUE(loop->Startup(CreateScene));
  }
  void TearDown() override {
    if (loop) loop->Shutdown();
    HeadlessTest::TearDown();
  }

  const Task* Current() const { return loop->Scenes()->Current(); }
  const Scene_Lounge* Lounge() const { return dynamic_cast<const Scene_Lounge*>(Current()); }

  // Frames played by the pilot until `done` holds; fails after `bound` frames.
  void PlayUntil(const char* what, int bound, const std::function<bool()>& done) {
    for (int frame = 0; frame < bound; ++frame) {
      if (done()) return;
      pilot->Plan(Current(), keys);
      headless::ReleaseAllKeys();
      for (int k : keys.Finish()) headless::SetKey(k, true);
      ASSERT_EQ(loop->RunIteration(), MainLoop::Result::Continue) << what;
      headless::ClearCalls();
    }
    FAIL() << "no " << what << " within " << bound << " frames";
  }
  // The lounge up and the player free to walk (its entry and fade are over).
  bool RoamingInLounge(int mission, int done) const {
    const Scene_Lounge* l = Lounge();
    return l != nullptr && l->mode == LoungeMode::Roam && Progress.missionNumber == mission &&
           Progress.missionDone == done;
  }

  fs::path pack;
  std::unique_ptr<MainLoop> loop;
  std::unique_ptr<StoryPilot> pilot;
  KeyPlan keys;  // remembers the last frame's keys, so that a tap is let go before the next
};

std::vector<uint8_t> WithChecks(SaveRecord r) {
  ComputeChecks(r);
  const auto a = EncodeSaveRecord(r);
  return {a.begin(), a.end()};
}

// What a player would call their progress: everything but the event the lounge picks
// next on each entry.
void ExpectSameProgress(const SaveRecord& now, const SaveRecord& then) {
  EXPECT_EQ(now.magcells, then.magcells);
  EXPECT_EQ(now.missionNumber, then.missionNumber);
  EXPECT_EQ(now.missionDone, then.missionDone);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(now.statusLevel[i], then.statusLevel[i]) << "level " << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(now.equippedSkills[i], then.equippedSkills[i]) << "skill slot " << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(now.equippedPerks[i], then.equippedPerks[i]) << "perk slot " << i;
  EXPECT_EQ(0, std::memcmp(now.ownedSkills, then.ownedSkills, sizeof now.ownedSkills));
  EXPECT_EQ(0, std::memcmp(now.ownedPerks, then.ownedPerks, sizeof now.ownedPerks));
  EXPECT_EQ(now.loungeHelpPending, then.loungeHelpPending);
  EXPECT_EQ(now.battleHelpPending, then.battleHelpPending);
}

TEST_F(ContinueTest, ANewProcessContinuesWhereTheLastOneLeftTheLounge) {
  // First run: NEWGAME, the opening event, battle 1 won, back in the lounge.
  StartProcess(kSeed);
  PlayUntil("lounge after battle 1", 90000, [&] { return RoamingInLounge(1, 1); });
  const SaveRecord afterBattle = Progress;
  EXPECT_GT(afterBattle.magcells, 0);
  EXPECT_EQ(ReadBytes(kResumePath), WithChecks(afterBattle));
  EXPECT_FALSE(fs::exists(kSavePath));  // no save point of the story's own yet

  // Second run: CONTINUE lands in that lounge, as it was left.
  StartProcess(kSeed + 1);
  PlayUntil("lounge by CONTINUE", 400, [&] { return Lounge() != nullptr; });
  ExpectSameProgress(Progress, afterBattle);
  ExpectSameProgress(ProgressBackup, afterBattle);
  EXPECT_EQ(PlayerBaseStats.maxHp, HpSpForLevel(afterBattle.statusLevel[0]));
  EXPECT_FALSE(fs::exists(kSavePath));  // resuming saves nothing

  // Resting goes on into the story as it would have: event 38, then mission 2, saved.
  PlayUntil("event 38", 20000, [&] { return dynamic_cast<const Scene_Event*>(Current()) != nullptr; });
  EXPECT_EQ(dynamic_cast<const Scene_Event*>(Current())->eventNumber, 38);
  EXPECT_EQ(Progress.missionNumber, 2);
  EXPECT_EQ(Progress.missionDone, 0);
  PlayUntil("lounge, mission 2", 20000, [&] { return RoamingInLounge(2, 0); });
  SaveRecord saved = afterBattle;
  saved.missionNumber = 2;
  saved.missionDone = 0;
  saved.eventNumber = 38;
  EXPECT_EQ(ReadBytes(kSavePath), WithChecks(saved));

  // Shopping at the machine, then a quit in the lounge.
  PlayUntil("a machine visit", 20000, [&] {
    return pilot->Lounge().Done(LoungePilot::Errand::Machine) > 0 && Lounge() != nullptr &&
           Lounge()->mode == LoungeMode::Roam;
  });
  ASSERT_FALSE(pilot->Lounge().Machine().Log().empty()) << "the pilot bought nothing";
  const SaveRecord afterShopping = Progress;
  EXPECT_LT(afterShopping.magcells, saved.magcells);
  EXPECT_EQ(ReadBytes(kResumePath), WithChecks(afterShopping));

  // Third run: what was bought is there.
  StartProcess(kSeed + 2);
  PlayUntil("lounge by CONTINUE", 400, [&] { return Lounge() != nullptr; });
  ExpectSameProgress(Progress, afterShopping);
  EXPECT_EQ(PlayerBaseStats.attack, AttackForLevel(afterShopping.statusLevel[2]));
}

}  // namespace
