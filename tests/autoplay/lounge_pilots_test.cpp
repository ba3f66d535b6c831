// The lounge's pilots on their own, over the real lounge scene and the generated pack:
// the floor walker reaches every spot of both lounge layouts, the machine pilot buys its
// list through the pages' keys, and a whole visit ends at the gate with every errand run.
#include <gtest/gtest.h>

#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "battle/battle_hud.h"
#include "chara/attack_manager.h"
#include "event/dialogue_box.h"
#include "lounge/scene_lounge.h"
#include "lounge/upgrade_menu.h"
#include "platform/headless/headless.h"
#include "tests/autoplay/pilot/floor_walker.h"
#include "tests/autoplay/pilot/lounge_pilot.h"
#include "tests/autoplay/pilot/machine_pilot.h"
#include "tests/support/headless_fixture.h"

namespace {

class Requests : public ISceneChanger {
 public:
  void ChangeScene(SceneId next) override { scenes.push_back(next); }
  std::vector<SceneId> scenes;
};

class LoungePilotTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const auto pack = AssetPackDir();
    ASSERT_FALSE(pack.empty()) << "TIVA_ASSET_DIR names no asset pack";
    for (const char* folder : {"Images", "Sounds", "Font"}) {
      std::filesystem::create_directory_symlink(pack / folder, dataDir / folder);
    }
    DialogueBox::ResetForTests();
  }
  void TearDown() override {
    if (lounge != nullptr) lounge->finalise();
    lounge.reset();
    AttackManager::Destroy();
    BattleHud::Destroy();
    DialogueBox::ResetForTests();
    HeadlessTest::TearDown();
  }

  // A new game's progress at this mission, entered as after a lost battle (no save).
  Scene_Lounge& Enter(int mission, int done, int32_t magcells) {
    ResetProgress();
    Progress.missionNumber = mission;
    Progress.missionDone = done;
    Progress.magcells = magcells;
    Progress.loungeHelpPending = 0;
    LoungeEntry = 2;
    lounge = std::make_unique<Scene_Lounge>(&requests);
    lounge->initialise();
    return *lounge;
  }
  // One frame with the keys of the plan.
  void Frame(KeyPlan& keys) {
    bool down[256] = {};
    for (int k : keys.Finish()) down[k] = true;
    for (int k = 0; k < 256; ++k) KeyCounter[k] = down[k] ? KeyCounter[k] + 1 : 0;
    lounge->update();
    lounge->draw();
    headless::ClearCalls();
  }

  Requests requests;
  std::unique_ptr<Scene_Lounge> lounge;
};

// The walker alone, holding its keys, to each spot of each layout: the deck of missions 1
// to 6 and the laboratory from mission 7.
TEST_F(LoungePilotTest, WalkerReachesEverySpotOfBothLayouts) {
  struct Case {
    int mission;
    int spot;
  };
  for (const Case c : {Case{2, LoungeSpot::Gate}, Case{2, LoungeSpot::RestRoom}, Case{2, LoungeSpot::Machine},
                       Case{8, LoungeSpot::Gate}, Case{8, LoungeSpot::RestRoom}, Case{8, LoungeSpot::Machine}}) {
    SCOPED_TRACE(testing::Message() << "mission " << c.mission << ", spot " << c.spot);
    if (lounge != nullptr) lounge->finalise();
    Scene_Lounge& l = Enter(c.mission, 0, 300);
    while (l.mode == LoungeMode::FadeIn) {
      KeyPlan none;
      Frame(none);
    }
    FloorWalker walker;
    const Scene_Lounge* view = &l;
    ASSERT_TRUE(walker.Plan(
        [view, c](float x, float y) { return view->props.FindSpot(static_cast<int>(x), static_cast<int>(y)) == c.spot; },
        l.player.posX, l.player.posY));
    KeyPlan keys;
    int frames = 0;
    while (!walker.Arrived(l.player.posX, l.player.posY) && frames++ < 2000) {
      const int key = walker.NextKey(l.player.posX, l.player.posY);
      ASSERT_GE(key, 0);
      keys.Hold(key);
      Frame(keys);
    }
    // The step after the key comes up still ends on the spot.
    for (int i = 0; i < 3; ++i) Frame(keys);
    EXPECT_EQ(l.props.FindSpot(static_cast<int>(l.player.posX), static_cast<int>(l.player.posY)), c.spot)
        << "stopped at (" << l.player.posX << ", " << l.player.posY << ") after " << frames << " frames";
  }
}

// At mission 4 the machine offers 8 skills and 9 perks: the list reaches past the first
// window of neither, but the cursor has to wrap and cross tabs. Every press of the pilot's
// list lands: the progress ends as the list says.
TEST_F(LoungePilotTest, MachinePilotBuysItsListThroughTheKeys) {
  Scene_Lounge& l = Enter(4, 0, 6000);
  const std::vector<MachinePurchase> list = MachinePilot::Decide(l.skillsOffered, l.perksOffered);
  ASSERT_FALSE(list.empty());
  l.mode = LoungeMode::Machine;  // as the machine's opening leaves it
  MachinePilot pilot;
  KeyPlan keys;
  int frames = 0;
  while (!pilot.Plan(l, keys)) {
    Frame(keys);
    ASSERT_LT(++frames, 2000) << "the pilot never finished shopping";
  }
  EXPECT_EQ(pilot.Log(), list);
  EXPECT_EQ(l.machineDepth, 0);
  EXPECT_EQ(Progress.equippedSkills[0], 1);
  EXPECT_EQ(Progress.equippedSkills[1], 2);
  EXPECT_EQ(Progress.equippedSkills[2], 3);
  EXPECT_EQ(Progress.equippedPerks[0], 7);
  EXPECT_EQ(Progress.equippedPerks[1], 5);
  EXPECT_EQ(Progress.equippedPerks[2], 1);
  int levelsBought = 0;
  for (const MachinePurchase& p : list) levelsBought += p.tab == MachineTab::Status ? 1 : 0;
  int levelsHeld = 0;
  for (int32_t level : Progress.statusLevel) levelsHeld += level - 1;
  EXPECT_EQ(levelsHeld, levelsBought);
  // The reserve is kept, and no level was left that the rest would have paid for.
  EXPECT_GE(Progress.magcells, MachinePilot::kReserve);
  const int cheapest = std::min(LevelUpCost(Progress.statusLevel[0]), LevelUpCost(Progress.statusLevel[2]));
  EXPECT_LT(Progress.magcells - cheapest, MachinePilot::kReserve);
}

// The policy's edges: nothing on offer beyond the drop perks in the first missions, the
// free shadows even with no magcells to spare, and an equipped slot is not bought twice.
TEST_F(LoungePilotTest, MachinePolicyKeepsItsReserveAndBuysOnlyWhatIsOffered) {
  const MachinePurchase shadowB{MachineTab::Skill, 0, 1}, shadowR{MachineTab::Skill, 1, 2},
      shadowL{MachineTab::Skill, 2, 3};
  ResetProgress();
  Progress.magcells = 300;
  EXPECT_EQ(MachinePilot::Decide(5, 5), (std::vector<MachinePurchase>{shadowB, shadowR, shadowL}));
  Progress.magcells = 600;
  EXPECT_EQ(MachinePilot::Decide(5, 5),
            (std::vector<MachinePurchase>{shadowB, shadowR, shadowL, {MachineTab::Perk, 2, 1},
                                          {MachineTab::Status, 2, 1}, {MachineTab::Status, 0, 1}}));
  Progress.equippedSkills[0] = 1;
  Progress.ownedSkills[1] = 1;
  Progress.magcells = 399;
  EXPECT_EQ(MachinePilot::Decide(5, 5), (std::vector<MachinePurchase>{shadowR, shadowL}));
}

// A whole visit at mission 2: every crew member talked to, the machine visited, and the
// gate taken with YES, which asks for the battle.
TEST_F(LoungePilotTest, VisitTalksToTheCrewShopsAndTakesTheGate) {
  Scene_Lounge& l = Enter(2, 0, 1000);
  const size_t crew = l.characters.size();
  ASSERT_EQ(crew, 3u);
  LoungePilot pilot;
  KeyPlan keys;
  int frames = 0;
  while (requests.scenes.empty()) {
    pilot.Plan(l, keys);
    Frame(keys);
    ASSERT_LT(++frames, 8000) << "mode " << static_cast<int>(l.mode) << " at (" << l.player.posX << ", "
                              << l.player.posY << ")";
  }
  EXPECT_EQ(requests.scenes.front(), SceneId::Battle);
  EXPECT_EQ(pilot.Done(LoungePilot::Errand::Talk), 3);
  EXPECT_EQ(pilot.Done(LoungePilot::Errand::Machine), 1);
  EXPECT_EQ(pilot.Done(LoungePilot::Errand::Gate), 1);
  EXPECT_FALSE(pilot.Machine().Log().empty());
}

}  // namespace
