// Every battle of the game, won by the BattlePilot through the real main loop from the
// progress a player could have bought by that mission, with a few restarts at most.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

#include "app/save.h"
#include "battle/scene_battle_rules.h"
#include "lounge/scene_lounge.h"
#include "tests/autoplay/battle_run.h"
#include "tests/support/headless_fixture.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr int kMaxRestarts = 3;
// Ten minutes of play per attempt is far more than any battle needs when it goes well.
constexpr int kFramesPerAttempt = 60 * 60 * 10;

// Battles the pilot does not win yet with these loadouts. They stay in the run and are
// reported as skipped, never passed; one that is won passes all the checks. None today.
constexpr std::array<int, 0> kKnownUnwon = {};

bool KnownUnwon(int battleNo) {
  for (int b : kKnownUnwon) {
    if (b == battleNo) return true;
  }
  return false;
}

class BattlesWonTest : public HeadlessTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const std::filesystem::path pack = AssetPackDir();
    if (pack.empty() || !std::filesystem::exists(pack / "Images")) GTEST_SKIP() << "no asset pack built";
    for (const char* folder : {"Images", "Sounds", "Font"}) {
      std::filesystem::create_directory_symlink(pack / folder, dataDir / folder);
    }
  }
};

TEST_P(BattlesWonTest, ThePilotClearsTheBattle) {
  const int battleNo = GetParam();
  const BattleRunResult r = PlayBattle(battleNo, kSeed, kMaxRestarts, kFramesPerAttempt * (kMaxRestarts + 1));
  std::printf("battle %d: %s in %d frames, %d restarts\n", battleNo, r.cleared ? "won" : "NOT won", r.frames,
              r.restarts);
  RecordProperty("frames", r.frames);
  RecordProperty("restarts", r.restarts);
  if (!r.cleared && KnownUnwon(battleNo)) {
    GTEST_SKIP() << "known: the pilot does not win battle " << battleNo << " yet (" << r.restarts << " restarts, "
                 << r.frames << " frames)";
  }
  ASSERT_TRUE(r.cleared) << "battle " << battleNo << " not won: " << r.restarts << " restarts, " << r.frames
                         << " frames";
  EXPECT_LE(r.restarts, kMaxRestarts);
  // The first battle goes on to its story event, the others back to the lounge.
  EXPECT_EQ(r.handedTo, battleNo == 1 ? SceneId::Event : SceneId::Lounge);
  if (battleNo == 1) {
    EXPECT_EQ(r.eventNumberAfter, 1);
  }
  EXPECT_EQ(r.missionDoneAfter, 1);
  EXPECT_EQ(r.clearReward, BattleClearReward(battleNo));
  EXPECT_EQ(r.magcellsAfter, r.magcellsAtClear + r.clearReward);
}

INSTANTIATE_TEST_SUITE_P(EveryBattle, BattlesWonTest, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Battle" + std::to_string(info.param);
                         });

TEST(BattleLoadoutsTest, EachMissionOnlyBuysWhatItsEarlierRewardsPaidFor) {
  for (int m = 1; m <= 20; ++m) {
    const BattleLoadout& l = kBattleLoadouts[m - 1];
    SCOPED_TRACE("mission " + std::to_string(m));
    // A reserve keeps the magcell alarm from hurting the player from the first frame.
    EXPECT_GE(MagcellBudget(m) - LoadoutCost(l), 100);
    for (int32_t level : l.levels) {
      EXPECT_GE(level, 1);
      EXPECT_LE(level, 10);
    }
    // Only what the machine had on offer by this mission.
    const MachineOffer offer = MachineOfferFor(m);
    for (int32_t id : l.skills) EXPECT_LT(id, offer.skills) << "skill " << id;
    for (int32_t id : l.perks) EXPECT_LT(id, offer.perks) << "perk " << id;
    for (int32_t id : l.extraOwnedPerks) EXPECT_LT(id, offer.perks) << "perk " << id;
    for (int32_t id : l.extraOwnedSkills) EXPECT_LT(id, offer.skills) << "skill " << id;
    if (m == 1) continue;
    // Nothing bought is ever lost: levels never drop and every perk stays owned.
    const BattleLoadout& before = kBattleLoadouts[m - 2];
    for (int i = 0; i < 4; ++i) EXPECT_GE(l.levels[i], before.levels[i]);
    std::set<int32_t> owned(l.perks.begin(), l.perks.end());
    owned.insert(l.extraOwnedPerks.begin(), l.extraOwnedPerks.end());
    // Id 0 is an empty slot, never owned.
    for (int32_t id : before.perks) EXPECT_TRUE(id == 0 || owned.count(id) == 1) << "perk " << id << " was lost";
    for (int32_t id : before.extraOwnedPerks) {
      EXPECT_TRUE(id == 0 || owned.count(id) == 1) << "perk " << id << " was lost";
    }
    std::set<int32_t> ownedSkills(l.skills.begin(), l.skills.end());
    ownedSkills.insert(l.extraOwnedSkills.begin(), l.extraOwnedSkills.end());
    for (int32_t id : before.skills) EXPECT_TRUE(id == 0 || ownedSkills.count(id) == 1) << "skill " << id << " was lost";
    for (int32_t id : before.extraOwnedSkills) {
      EXPECT_TRUE(id == 0 || ownedSkills.count(id) == 1) << "skill " << id << " was lost";
    }
  }
}

TEST(BattleLoadoutsTest, BudgetAddsTheRewardsOfEarlierBattles) {
  EXPECT_EQ(MagcellBudget(1), 300);
  EXPECT_EQ(MagcellBudget(2), 800);
  EXPECT_EQ(MagcellBudget(5), 300 + 3 * 500 + 1000);
  EXPECT_EQ(MagcellBudget(20), 86300);
}

}  // namespace
