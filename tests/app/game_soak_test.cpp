// The whole game played by random keys through the real main loop and every real scene:
// no crash, no hang, every scene releasing what it loaded, and memory that stays flat.
// TIVA_SOAK_FRAMES sets the length (scripts/game_soak.sh runs the long form under the
// sanitizers); the short default runs with the unit tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/main_loop.h"
#include "app/text.h"
#include "platform/headless/headless.h"
#include "tests/app/game_soak_pilot.h"
#include "tests/support/fake_pack.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/heap_in_use.h"

namespace {

constexpr uint32_t kSeed = 20261214u;
constexpr int kShortRunFrames = 100000;
// Far longer than any stay the pilot plans (its longest battle is 12,000 frames): a scene
// still current after this many frames is not letting the player out.
constexpr int kHangFrames = 30000;
// Live heap between two scenes may not grow by more than this once warmed up.
constexpr size_t kHeapGrowthBound = 4u << 20;
// Resident memory after warm-up: flat means it grows by less than this.
constexpr long kResidentGrowthBoundKb = 64 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed blocks in a quarantine of 256 MB before reusing them; the
// game fills it in some tens of thousands of frames, and only a run whose warm-up is past
// that shows a flat resident size.
constexpr int kResidentCheckFrom = 200000;
#else
constexpr int kResidentCheckFrom = 0;
#endif

int SoakFrames() {
  const char* env = std::getenv("TIVA_SOAK_FRAMES");
  return env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : kShortRunFrames;
}

// The typing sound of the dialogue box stays loaded after an event or a talk until a
// battle releases every sound; there is one box, so never more than one of it.
constexpr const char* kTypingSound = "Sounds/SYSTEM/System_text.ogg";

// What is alive, by file (or font face), so that a difference names its culprit.
using LiveFiles = std::map<std::string, int>;

LiveFiles LiveNow() {
  LiveFiles files;
  for (int handle : headless::LiveHandleIds()) ++files[headless::PathOf(handle)];
  return files;
}

// Live handles apart from the typing sound, which is checked on its own.
LiveFiles Owned(LiveFiles files) {
  files.erase(kTypingSound);
  return files;
}

std::string Difference(const LiveFiles& now, const LiveFiles& before) {
  std::string out;
  for (const auto& [file, n] : now) {
    const auto it = before.find(file);
    const int was = it == before.end() ? 0 : it->second;
    if (n != was) out += " " + file + " " + std::to_string(was) + "->" + std::to_string(n);
  }
  for (const auto& [file, n] : before) {
    if (now.count(file) == 0) out += " " + file + " " + std::to_string(n) + "->0";
  }
  return out.empty() ? " the same" : out;
}

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class GameSoakTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    WriteFakePack();
  }
};

TEST_F(GameSoakTest, RandomKeysVisitEverySceneWithoutCrashHangOrLeak) {
  const int frames = SoakFrames();
  const int warmUp = frames / 10;
  SoakPilot pilot(kSeed);

  // Checked in the factory, where the old scene has finalised and the new one is not yet
  // built: whatever is alive there belongs to no scene but the sound bank, loaded once by
  // the first title.
  int sceneStarts = 0;
  int frame = 0;
  int handleChecks = 0;
  std::optional<LiveFiles> betweenScenes;
  SoakKind leaving = SoakKind::Title;
  size_t heapWarm = 0;
  size_t heapLate = 0;
  MainLoop loop;
  auto factory = [&](SceneId id, ISceneChanger* changer) {
    if (++sceneStarts > 1) {
      const LiveFiles now = LiveNow();
      if (!betweenScenes) betweenScenes = Owned(now);
      ++handleChecks;
      EXPECT_EQ(Owned(now), *betweenScenes) << "after leaving the " << SoakKindName(leaving) << " at frame "
                                            << frame << ":" << Difference(Owned(now), *betweenScenes);
      EXPECT_LE(now.count(kTypingSound) != 0 ? now.at(kTypingSound) : 0, 1) << "frame " << frame;
      size_t& heapMax = frame < warmUp ? heapWarm : heapLate;
      heapMax = std::max(heapMax, HeapInUse());
    }
    return CreateScene(id, changer);
  };
  ASSERT_TRUE(loop.Startup(factory));

  std::array<int, static_cast<size_t>(SoakKind::Count)> visits{};
  // The options may switch the language, and the title then holds its other pictures.
  std::map<std::string, LiveFiles> atTitle;
  int seenStarts = 0;
  int framesInScene = 0;
  SoakKind kind = SoakKind::Count;
  long residentWarm = 0;
  long residentLateMax = 0;
  const long residentStart = ResidentKb();
  for (frame = 0; frame < frames; ++frame) {
    if (seenStarts != sceneStarts) {
      seenStarts = sceneStarts;
      framesInScene = 0;
      pilot.SceneStarted();
      kind = SoakKind::Count;
    }
    pilot.Press(loop.Scenes()->Current());
    const int startsBefore = sceneStarts;
    const bool windowed = headless::Windowed();
    ASSERT_EQ(loop.RunIteration(), MainLoop::Result::Continue) << "frame " << frame;
    headless::ClearCalls();
    if (pilot.SwitchingWindow() && headless::Windowed() != windowed) ++visits[static_cast<size_t>(SoakKind::AltEnter)];

    const SoakKind now = KindOf(loop.Scenes()->Current());
    if (now != kind) ++visits[static_cast<size_t>(now)];
    if (now == SoakKind::Title && (sceneStarts != startsBefore || frame == 0)) {
      // Each title holds what every title before it in the same language held.
      const LiveFiles live = Owned(LiveNow());
      const LiveFiles& first = atTitle.try_emplace(CurrentLanguage(), live).first->second;
      EXPECT_EQ(live, first) << "title opened at frame " << frame << ":" << Difference(live, first);
    }
    kind = now;
    leaving = now;
    ASSERT_LT(++framesInScene, kHangFrames) << "the " << SoakKindName(now) << " held on since frame "
                                            << frame - framesInScene;
    if (frame == warmUp) residentWarm = ResidentKb();
    if (frame > warmUp && frame % 1000 == 0) residentLateMax = std::max(residentLateMax, ResidentKb());
    if (frame > 0 && frame % 20000 == 0) {
      std::cout << "soak: frame " << frame << ", resident " << ResidentKb() << " kB" << std::endl;
    }
  }
  const long residentEnd = ResidentKb();
  residentLateMax = std::max(residentLateMax, residentEnd);

  std::ostringstream report;
  report << "soak: " << frames << " frames, " << sceneStarts - 1 << " scene changes, " << handleChecks
         << " handle checks\nsoak: visits";
  for (int k = 0; k < static_cast<int>(SoakKind::Count); ++k) {
    report << " " << SoakKindName(static_cast<SoakKind>(k)) << "=" << visits[static_cast<size_t>(k)];
  }
  report << "\nsoak: resident " << residentStart << " kB at start, " << residentWarm << " kB after warm-up, "
         << residentEnd << " kB at the end; heap between scenes at most " << heapWarm / 1024 << " kB in warm-up, "
         << heapLate / 1024 << " kB after\n";
  std::cout << report.str();

  // The short run too reaches every kind: the machine after the first battle won, the
  // game over after a long battle lost.
  for (int k = 0; k < static_cast<int>(SoakKind::Count); ++k) {
    EXPECT_GT(visits[static_cast<size_t>(k)], 0) << SoakKindName(static_cast<SoakKind>(k)) << " never reached";
  }
  if (heapLate > 0) { EXPECT_LT(heapLate, heapWarm + kHeapGrowthBound); }
  if (frames >= kResidentCheckFrom) { EXPECT_LT(residentLateMax - residentWarm, kResidentGrowthBoundKb); }

  loop.Shutdown();
  EXPECT_EQ(LiveNow(), LiveFiles{}) << "alive after shutdown";
}

}  // namespace
