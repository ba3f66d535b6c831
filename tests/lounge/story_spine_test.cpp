// The story's spine played through the real main loop and the real scenes with scripted
// keys: NEWGAME, the opening event (skipped), the lounge, the gate, the first battle won by
// a steered player, the event after it, the lounge, the rest and the event it starts, and
// the lounge again, which writes the progress file. The file is checked byte for byte at
// each fixed point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "battle/scene_battle.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_title.h"
#include "tests/lounge/lounge_fixture.h"
#include "tests/support/files.h"

namespace {

class StorySpineTest : public LoungeSceneTest {
 protected:
  void SetUp() override {
    LoungeSceneTest::SetUp();
    ASSERT_TRUE(loop.Startup());
  }
  void TearDown() override {
    loop.Shutdown();
    LoungeSceneTest::TearDown();
  }

  template <typename T>
  T* Current() {
    return dynamic_cast<T*>(loop.Scenes()->Current());
  }

  // One loop iteration with exactly these keys down.
  void Frame(std::initializer_list<int> keys = {}) {
    headless::ReleaseAllKeys();
    for (int k : keys) headless::SetKey(k, true);
    ASSERT_EQ(loop.RunIteration(), MainLoop::Result::Continue);
  }
  void Press(int key) {
    Frame({key});
    Frame();
  }
  // Frames with no key until the scene T is current; false after `limit` frames.
  template <typename T>
  bool WaitFor(int limit, const std::function<void()>& each = {}) {
    for (int i = 0; i < limit; ++i) {
      if (Current<T>() != nullptr) return true;
      if (each) {
        each();
      } else {
        Frame();
      }
    }
    return Current<T>() != nullptr;
  }
  // An event scene: past its black lead-in, then skipped with Space.
  void SkipEvent() {
    for (int i = 0; i < 70; ++i) Frame();
    Press(Key::Space);
  }
  // Walks the lounge's player with one key until `arrived` holds; false if it never does.
  bool Walk(int key, const std::function<bool(const Player&)>& arrived, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      Scene_Lounge* lounge = Current<Scene_Lounge>();
      if (lounge == nullptr) return false;
      if (arrived(lounge->player)) {
        Frame();
        return true;
      }
      Frame({key});
    }
    return false;
  }
  // Lounge until the player may walk (the help, if shown, is closed).
  void ReachRoam() {
    for (int i = 0; i < 200; ++i) {
      Scene_Lounge* lounge = Current<Scene_Lounge>();
      ASSERT_NE(lounge, nullptr);
      // A pending help opens on the first frame of Roam.
      if (lounge->mode == LoungeMode::Roam && Progress.loungeHelpPending == 0) return;
      if (lounge->mode == LoungeMode::Help) {
        Press(Key::Enter);
      } else {
        Frame();
      }
    }
    FAIL() << "the lounge never let the player walk";
  }
  // Enter on the spot under the player, then YES.
  void AnswerYes() {
    Press(Key::Enter);
    Scene_Lounge* lounge = Current<Scene_Lounge>();
    ASSERT_NE(lounge, nullptr);
    ASSERT_EQ(lounge->mode, LoungeMode::Prompt);
    ASSERT_EQ(lounge->promptKind, PromptKind::GoOrRest);
    Press(Key::Enter);
  }

  // One frame of a player who walks at the nearest enemy and swings when close.
  void SteerFrame() {
    Scene_Battle* battle = Current<Scene_Battle>();
    if (battle == nullptr) return Frame();
    if (battle->State() == BattleState::Help) return Press(Key::Enter);
    const Player* p = battle->ThePlayer();
    const Enemy* target = nullptr;
    float best = 1e12f;
    for (const auto& e : battle->Enemies()) {
      if (e->hp <= 0) continue;
      const float d = (e->posX - p->posX) * (e->posX - p->posX) + (e->posY - p->posY) * (e->posY - p->posY);
      if (d < best) {
        best = d;
        target = e.get();
      }
    }
    const bool free = p->state == PlayerState::Idle || p->state == PlayerState::Walk;
    if (battle->State() != BattleState::Running || target == nullptr || !free) return Frame();
    const float dx = target->posX - p->posX;
    const float dy = target->posY - p->posY;
    static constexpr int kKeys[4] = {Key::W, Key::A, Key::D, Key::R};  // up-left, down-left, down-right, up-right
    if (best > 12.0f * 12.0f) return Frame({kKeys[dx < 0 ? (dy < 0 ? 0 : 1) : (dy < 0 ? 3 : 2)]});
    // Standing on the enemy every facing reaches it; turning after each swing finds the
    // side it does not guard.
    const int facing = (swings / 2) % 4;
    if (p->direction != facing) return Frame({kKeys[facing]});
    ++swings;
    Press(Key::Enter);
  }

  // The record every new game starts from.
  static SaveRecord NewGameRecord() {
    SaveRecord r{};
    r.magcells = 300;
    r.missionNumber = 1;
    r.ownedSkills[0] = 1;
    r.ownedPerks[0] = 1;
    for (int32_t& level : r.statusLevel) level = 1;
    r.loungeHelpPending = 1;
    r.battleHelpPending = 1;
    return r;
  }
  static std::vector<uint8_t> FileOf(SaveRecord r) {
    ComputeChecks(r);
    const auto bytes = EncodeSaveRecord(r);
    return {bytes.begin(), bytes.end()};
  }

  MainLoop loop;
  int swings = 0;
};

TEST_F(StorySpineTest, NewGameThroughTheFirstMissionAndTheFirstRest) {
  // Title: GAMESTART, then NEWGAME.
  for (int i = 0; i < 51; ++i) Frame();
  Press(Key::Enter);
  Press(Key::Enter);
  ASSERT_TRUE(WaitFor<Scene_Event>(60));
  EXPECT_EQ(Progress.eventNumber, 0);

  // The opening event, skipped, hands over to a new game in the lounge.
  SkipEvent();
  ASSERT_TRUE(WaitFor<Scene_Lounge>(200));
  EXPECT_EQ(LoungeEntry, 0);
  ReachRoam();
  EXPECT_EQ(Progress.loungeHelpPending, 0);
  EXPECT_FALSE(std::filesystem::exists(kSavePath));  // a new game writes nothing yet

  // Up-right along the floor's diagonal to the gate, and through it.
  ASSERT_TRUE(Walk(Key::R, [&](const Player& p) {
    return Current<Scene_Lounge>()->props.FindSpot(static_cast<int>(p.posX), static_cast<int>(p.posY)) ==
           LoungeSpot::Gate;
  }));
  AnswerYes();
  ASSERT_TRUE(WaitFor<Scene_Battle>(100));
  EXPECT_EQ(Current<Scene_Battle>()->BattleNo(), 1);

  // The first battle, won by steering at the nearest enemy; then event 1.
  int reward = 0;
  ASSERT_TRUE(WaitFor<Scene_Event>(20000, [&] {
    if (Scene_Battle* b = Current<Scene_Battle>()) reward = b->ClearReward();
    SteerFrame();
  })) << "the battle was not won";
  EXPECT_EQ(Progress.eventNumber, 1);
  EXPECT_EQ(Progress.missionDone, 1);
  EXPECT_GT(reward, 0);
  const int32_t magcellsAfterBattle = Progress.magcells;
  SkipEvent();
  ASSERT_TRUE(WaitFor<Scene_Lounge>(200));
  EXPECT_EQ(LoungeEntry, 1);
  EXPECT_FALSE(std::filesystem::exists(kSavePath));  // mission 1 is no save point
  Scene_Lounge* lounge = Current<Scene_Lounge>();
  EXPECT_EQ(lounge->player.posX, 1970);
  EXPECT_EQ(lounge->nextScene, SceneId::Event);
  EXPECT_EQ(Progress.eventNumber, 38);
  ReachRoam();

  // Down-left along the deck, then down-right to the nearest rest-room door.
  ASSERT_TRUE(Walk(Key::A, [](const Player& p) { return p.posY - p.posX / 2 >= 20; }));
  ASSERT_TRUE(Walk(Key::D, [&](const Player& p) {
    return Current<Scene_Lounge>()->props.FindSpot(static_cast<int>(p.posX), static_cast<int>(p.posY)) ==
           LoungeSpot::RestRoom;
  }));
  AnswerYes();
  ASSERT_TRUE(WaitFor<Scene_Event>(100));
  EXPECT_EQ(Progress.missionNumber, 2);
  EXPECT_EQ(Progress.eventNumber, 38);

  // Event 38 skipped: the lounge after resting saves.
  SkipEvent();
  ASSERT_TRUE(WaitFor<Scene_Lounge>(200));
  EXPECT_EQ(LoungeEntry, 3);
  SaveRecord expected = NewGameRecord();
  expected.magcells = magcellsAfterBattle;
  expected.missionNumber = 2;
  expected.missionDone = 0;
  expected.eventNumber = 0;  // the skip names no next event
  expected.loungeHelpPending = 0;
  expected.battleHelpPending = 0;
  EXPECT_EQ(ReadBytes(kSavePath), FileOf(expected));
  EXPECT_EQ(ProgressBackup.missionNumber, 2);
}

}  // namespace
