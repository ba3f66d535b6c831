// Every battle played by random keys through the real main loop: no crash, no hang, the
// same handles alive at every fresh start, and a heap that does not creep up. Any scene
// the battle asks for is the same battle again, so the run stays on the floor. The frame
// count per battle comes from TIVA_SOAK_FRAMES (the long run of scripts/battle_soak.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "tests/battle/scene_battle_fixture.h"
#include "tests/support/heap_in_use.h"

namespace {

constexpr int kShortRunFrames = 1500;
constexpr int kKeys[] = {Key::W,      Key::A,     Key::D,  Key::R,  Key::E,    Key::Enter, Key::I, Key::O,
                         Key::P,      Key::Escape, Key::Up, Key::Down, Key::Left, Key::Right, Key::Space};

int SoakFrames() {
  const char* env = std::getenv("TIVA_SOAK_FRAMES");
  return env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : kShortRunFrames;
}

int LiveHandles() { return headless::LiveImages() + headless::LiveSounds() + headless::LiveFonts(); }

// The heap is read this often, and measured against what it held once the first tenth of
// the run (the first battle settling in, its pools filling) was over.
constexpr int kHeapSamplePeriod = 100;
constexpr size_t kHeapSlack = 8u << 20;

class BattleSoakTest : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    finalised = true;  // the loop's own scenes; the fixture's scene never started
    BattleTest::TearDown();
  }
};

TEST_P(BattleSoakTest, RandomKeysNeitherCrashNorLeak) {
  const int battleNo = GetParam();
  Progress.missionNumber = battleNo;
  Progress.battleHelpPending = 1;
  ProgressBackup = Progress;
  int created = 0;
  MainLoop loop;
  ASSERT_TRUE(loop.Startup([battleNo, &created](SceneId, ISceneChanger* changer) {
    Progress.missionNumber = battleNo;
    ++created;
    return CreateScene(SceneId::Battle, changer);
  }));

  std::mt19937 random(1234u + static_cast<unsigned>(battleNo));
  std::bernoulli_distribution toggle(0.06);
  bool down[std::size(kKeys)] = {};
  int starts = 0;
  int handlesAtStart = -1;
  const int frames = SoakFrames();
  const int settled = frames / 10;
  size_t heapSettled = 0;
  size_t heapHighest = 0;
  for (int f = 0; f < frames; ++f) {
    for (size_t k = 0; k < std::size(kKeys); ++k) {
      if (toggle(random)) down[k] = !down[k];
      headless::SetKey(kKeys[k], down[k]);
    }
    ASSERT_EQ(loop.RunIteration(), MainLoop::Result::Continue) << "frame " << f;
    headless::ClearCalls();
    if (created != starts) {
      // A fresh battle holds exactly what the first one held.
      starts = created;
      if (handlesAtStart < 0) handlesAtStart = LiveHandles();
      EXPECT_EQ(LiveHandles(), handlesAtStart) << "start " << starts << " at frame " << f;
    }
    if (f == settled) heapSettled = HeapInUse();
    if (f > settled && f % kHeapSamplePeriod == 0) heapHighest = std::max(heapHighest, HeapInUse());
  }
  // Neither a long battle nor battles ending and starting again may pile anything up.
  ASSERT_GT(heapSettled, 0u) << "the heap could not be read";
  EXPECT_LT(heapHighest, heapSettled + kHeapSlack) << "settled at " << heapSettled;
  RecordProperty("battle_starts", starts);
  RecordProperty("heap_settled_bytes", static_cast<int>(heapSettled));
  RecordProperty("heap_highest_bytes", static_cast<int>(heapHighest));
  loop.Shutdown();
  EXPECT_EQ(LiveHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleSoakTest, ::testing::Range(1, 21),
                         [](const auto& info) { return "Battle" + std::to_string(info.param); });

}  // namespace
