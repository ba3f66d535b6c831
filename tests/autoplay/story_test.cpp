// The whole story played headless by the autoplay, from the title's NEWGAME to the last
// event's return to the title: every scene it visits is checked against the story's order,
// the progress file is checked byte for byte each time the game writes it, and each step
// has a frame bound, so a soft lock anywhere fails with the step named. Played again in
// English, the story may draw no Japanese character and must write the very progress bytes
// the Japanese run writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "app/text.h"
#include "battle/scene_battle.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "event/dialogue_box.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "platform/headless/headless.h"
#include "tests/autoplay/pilot/story_pilot.h"
#include "tests/support/headless_fixture.h"

namespace {

constexpr int kAny = -1;
constexpr uint32_t kSeed = 1;

// One point of the story: a scene coming up, or the progress file being written.
struct StoryPoint {
  enum Kind { Scene, Save } kind;
  const char* name;
  SceneId scene;    // Scene
  int event;        // Scene: the event an event scene plays
  int mission;      // Scene: Progress.missionNumber once the scene is up; Save: as saved
  int done;         // Scene and Save: Progress.missionDone
  int savedEvent;   // Save: eventNumber as saved
  int frameBound;   // frames allowed since the previous point
};

constexpr int kLoungeFrames = 8000;
constexpr int kBattleFrames = 60000;
constexpr int kEventFrames = 12000;

constexpr StoryPoint SceneAt(const char* name, SceneId scene, int mission, int done, int bound, int event = kAny) {
  return {StoryPoint::Scene, name, scene, event, mission, done, kAny, bound};
}
// The lounge saves while it starts up, in the frame it comes up.
constexpr StoryPoint SaveOf(const char* name, int mission, int done, int savedEvent, int bound = 1) {
  return {StoryPoint::Save, name, SceneId::None, kAny, mission, done, savedEvent, bound};
}

// The events the autoplay skips with Space; the others it reads page by page. A skip
// names the event it hands over to (0, or 13 after event 12), which is what the next save
// then holds.
const std::set<int> kSkippedEvents = {0, 12, 5};

// The story in the order it is told: missions 1 to 6 with their rests and events.
constexpr StoryPoint kStory[] = {
    SceneAt("title", SceneId::Title, kAny, kAny, 1),
    SceneAt("opening event", SceneId::Event, kAny, kAny, 600, 0),
    SceneAt("lounge, mission 1", SceneId::Lounge, 1, 0, 600),
    SceneAt("battle 1", SceneId::Battle, 1, 0, kLoungeFrames),
    SceneAt("event after battle 1", SceneId::Event, 1, 1, kBattleFrames, 1),
    SceneAt("lounge, mission 1 done", SceneId::Lounge, 1, 1, kEventFrames),
    SceneAt("rest: event 38", SceneId::Event, 2, 0, kLoungeFrames, 38),
    SceneAt("lounge, mission 2", SceneId::Lounge, 2, 0, kEventFrames),
    SaveOf("save after the first rest", 2, 0, 38),
    SceneAt("battle 2", SceneId::Battle, 2, 0, kLoungeFrames),
    SceneAt("lounge, mission 2 done", SceneId::Lounge, 2, 1, kBattleFrames),
    SceneAt("rest: event 2", SceneId::Event, 3, 0, kLoungeFrames, 2),
    SceneAt("lounge, mission 3", SceneId::Lounge, 3, 0, kEventFrames),
    SaveOf("save after event 2", 3, 0, 2),
    SceneAt("battle 3", SceneId::Battle, 3, 0, kLoungeFrames),
    SceneAt("lounge, mission 3 done", SceneId::Lounge, 3, 1, kBattleFrames),
    SceneAt("rest: lounge, mission 4", SceneId::Lounge, 4, 0, kLoungeFrames),
    SaveOf("save after the plain rest", 4, 0, 2),
    SceneAt("battle 4", SceneId::Battle, 4, 0, kLoungeFrames),
    SceneAt("lounge, mission 4 done", SceneId::Lounge, 4, 1, kBattleFrames),
    SceneAt("rest: event 12", SceneId::Event, 5, 0, kLoungeFrames, 12),
    SceneAt("event 13 after the dream", SceneId::Event, 5, 0, kEventFrames, 13),
    SceneAt("lounge, mission 5", SceneId::Lounge, 5, 0, kEventFrames),
    SaveOf("save after event 13", 5, 0, 13),
    SceneAt("battle 5", SceneId::Battle, 5, 0, kLoungeFrames),
    SceneAt("lounge, mission 5 done", SceneId::Lounge, 5, 1, kBattleFrames),
    SceneAt("rest: event 4", SceneId::Event, 6, 0, kLoungeFrames, 4),
    SceneAt("lounge, mission 6", SceneId::Lounge, 6, 0, kEventFrames),
    SaveOf("save after event 4", 6, 0, 4),
    SceneAt("gate: event 5", SceneId::Event, 6, 0, kLoungeFrames, 5),
    SceneAt("battle 6", SceneId::Battle, 6, 0, kEventFrames),
    SceneAt("lounge, mission 6 done", SceneId::Lounge, 6, 1, kBattleFrames),
    SaveOf("save on the return from battle 6", 6, 1, 0),
    SceneAt("rest: event 6", SceneId::Event, 7, 0, kLoungeFrames, 6),
    SaveOf("save at the end of event 6", 6, 1, 6, kEventFrames),
    SceneAt("back at the title", SceneId::Title, 6, 1, 200),
};

// What the progress record should hold, built from the new-game values, the story's fixed
// fields and the purchases as the pilot pressed them; only the magcells a battle leaves
// (drops, enemies collecting) and the check values come from the game.
struct Ledger {
  int32_t magcells = 300;
  int32_t equippedSkills[3] = {0, 0, 0};
  uint8_t ownedSkills[21] = {1};
  int32_t equippedPerks[3] = {0, 0, 0};
  uint8_t ownedPerks[28] = {1};
  int32_t statusLevel[4] = {1, 1, 1, 1};

  static constexpr int32_t kLevelCost[10] = {0, 100, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000};
  // Prices of what the pilot's policy buys; anything else is a surprise the test names.
  static int SkillPrice(int id) { return id >= 1 && id <= 3 ? 0 : -1; }
  static int PerkPrice(int id) { return (id == 1 || id == 5 || id == 7) ? 100 : -1; }

  void Apply(const MachinePurchase& p) {
    switch (p.tab) {
      case 0:
        ASSERT_EQ(statusLevel[p.slot], p.id) << "a level bought from the wrong level";
        magcells -= kLevelCost[p.id];
        ++statusLevel[p.slot];
        break;
      case 1: {
        const int price = SkillPrice(p.id);
        ASSERT_GE(price, 0) << "the pilot bought skill " << p.id;
        if (ownedSkills[p.id] == 0) magcells -= price;
        ownedSkills[p.id] = 1;
        equippedSkills[p.slot] = p.id;
        break;
      }
      default: {
        const int price = PerkPrice(p.id);
        ASSERT_GE(price, 0) << "the pilot bought perk " << p.id;
        if (ownedPerks[p.id] == 0) magcells -= price;
        ownedPerks[p.id] = 1;
        equippedPerks[p.slot] = p.id;
        break;
      }
    }
  }

  // The file's 124 bytes, laid out field by field, little-endian.
  std::vector<uint8_t> File(int mission, int done, int event) const {
    std::vector<uint8_t> out;
    auto put32 = [&](int32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    put32(magcells);
    put32(mission);
    put32(done);
    put32(event);
    for (int32_t s : equippedSkills) put32(s);
    out.insert(out.end(), std::begin(ownedSkills), std::end(ownedSkills));
    out.insert(out.end(), 3, 0);
    for (int32_t p : equippedPerks) put32(p);
    out.insert(out.end(), std::begin(ownedPerks), std::end(ownedPerks));
    for (int32_t l : statusLevel) put32(l);
    out.push_back(0);  // the lounge's help was seen on the first visit
    out.push_back(0);  // the battle's help in the first battle
    out.insert(out.end(), 2, 0);
    // The check values are the game's own arithmetic over these fields.
    SaveRecord r{};
    r.magcells = magcells;
    r.missionNumber = mission;
    r.missionDone = done;
    r.eventNumber = event;
    std::copy(std::begin(equippedSkills), std::end(equippedSkills), r.equippedSkills);
    std::copy(std::begin(ownedSkills), std::end(ownedSkills), r.ownedSkills);
    std::copy(std::begin(equippedPerks), std::end(equippedPerks), r.equippedPerks);
    std::copy(std::begin(ownedPerks), std::end(ownedPerks), r.ownedPerks);
    std::copy(std::begin(statusLevel), std::end(statusLevel), r.statusLevel);
    ComputeChecks(r);
    put32(r.checkA);
    put32(r.checkB);
    put32(r.checkC);
    return out;
  }
};

const char* SceneName(SceneId id) {
  static constexpr const char* kNames[] = {"Title", "Config", "Lounge", "Battle", "Event", "Credit", "None"};
  return kNames[static_cast<int>(id)];
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each write replaces the file by a new one (renamed over the old), so a new inode or a
// new time stamp is a write, even one of the same bytes.
struct FileStamp {
  ino_t inode = 0;
  int64_t nanos = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& path) {
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return {};
  return {s.st_ino, static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
}

// Where a stuck story stood, for the failure message.
std::string Describe(const Task* scene) {
  std::ostringstream out;
  if (const auto* l = dynamic_cast<const Scene_Lounge*>(scene)) {
    out << "lounge mode " << static_cast<int>(l->mode) << ", player at (" << l->player.posX << ", "
        << l->player.posY << ")";
  } else if (const auto* b = dynamic_cast<const Scene_Battle*>(scene)) {
    out << "battle " << b->BattleNo() << " state " << static_cast<int>(b->State()) << ", wave " << b->WaveIndex()
        << "/" << b->WaveCount() << ", player at (" << b->ThePlayer()->posX << ", " << b->ThePlayer()->posY
        << ") hp " << b->ThePlayer()->hp;
    for (const auto& e : b->Enemies()) {
      out << "; enemy " << typeid(*e).name() << " at (" << e->posX << ", " << e->posY << ") hp " << e->hp;
    }
  } else if (const auto* e = dynamic_cast<const Scene_Event*>(scene)) {
    out << "event " << e->eventNumber << " step " << e->step << " frame " << e->stepFrame;
  } else {
    out << "scene " << (scene != nullptr ? typeid(*scene).name() : "none");
  }
  return out.str();
}

// The first code point of `text` in the Japanese scripts and full-width forms, or 0.
char32_t FirstJapanese(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t cp = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return cp;
    i += static_cast<size_t>(length);
  }
  return 0;
}

int32_t MagcellsOf(const std::vector<uint8_t>& file) {
  int32_t value = 0;
  for (int i = 3; i >= 0 && file.size() >= 4; --i) value = value << 8 | file[static_cast<size_t>(i)];
  return value;
}

// What one run of the story left behind: every progress file in the order written, and
// the texts drawn that hold a Japanese character.
struct StoryRun {
  std::vector<std::vector<uint8_t>> written;
  std::set<std::string> japaneseDrawn;
};

class StoryTest : public HeadlessTest {
 protected:
  void TearDown() override {
    SetLanguage("ja");
    HeadlessTest::TearDown();
  }
  // Each battle starts from a random state of its own instead of where the frames before
  // it left the one sequence: a page of another length takes other frames to type, and the
  // lounge's sparkles draw random numbers every frame.
  void Play(StoryRun& run, bool seedEachBattle = false);
};

void StoryTest::Play(StoryRun& run, bool seedEachBattle) {
  const bool japanese = IsGameLanguage();
  const std::filesystem::path pack = AssetPackDir();
  ASSERT_FALSE(pack.empty()) << "TIVA_ASSET_DIR names no asset pack: the story needs the real pictures";
  for (const char* folder : {"Images", "Sounds", "Font"}) {
    std::filesystem::create_directory_symlink(pack / folder, dataDir / folder);
  }
  headless::SeedRandom(kSeed);
  const std::filesystem::path savePath = dataDir / kSavePath;

  SceneId constructed = SceneId::None;  // the scene the manager built in the last frame
  MainLoop loop;
  uint32_t battlesStarted = 0;
  ASSERT_TRUE(loop.Startup([&](SceneId id, ISceneChanger* changer) {
    constructed = id;
    if (seedEachBattle && id == SceneId::Battle) headless::SeedRandom(kSeed + ++battlesStarted);
    return CreateScene(id, changer);
  }));

  StoryPilot pilot(kSeed, kSkippedEvents);
  KeyPlan keys;
  Ledger ledger;
  size_t logged = 0;  // purchases of the pilot's log already in the ledger

  size_t point = 0;
  int sincePoint = 0;
  long frames = 0;
  int restarts = 0;
  SceneId lastScene = SceneId::None;
  FileStamp stamp = StampOf(savePath);
  std::vector<std::string> visited;
  const std::clock_t cpuStart = std::clock();

  auto expect = [&]() -> const StoryPoint& {
    EXPECT_LT(point, std::size(kStory)) << "the story went on after its end";
    return kStory[std::min(point, std::size(kStory) - 1)];
  };

  while (point < std::size(kStory)) {
    if (constructed != SceneId::None) {
      const SceneId id = constructed;
      constructed = SceneId::None;
      const Task* scene = loop.Scenes()->Current();
      // A battle leaves magcells that only its play decides.
      if (lastScene == SceneId::Battle) ledger.magcells = Progress.magcells;
      if (id == SceneId::Battle && lastScene == SceneId::Battle) {
        ++restarts;  // lost, and started again through the game-over menu
      } else {
        const StoryPoint& want = expect();
        std::string seen = SceneName(id);
        if (const auto* e = dynamic_cast<const Scene_Event*>(scene)) seen += " " + std::to_string(e->eventNumber);
        visited.push_back(seen + " (mission " + std::to_string(Progress.missionNumber) + ", frame " +
                          std::to_string(frames) + ")");
        ASSERT_EQ(want.kind, StoryPoint::Scene) << "expected " << want.name << ", but the story went to " << seen;
        ASSERT_EQ(id, want.scene) << "expected " << want.name << ", but the story went to " << seen;
        if (const auto* e = dynamic_cast<const Scene_Event*>(scene)) {
          ASSERT_EQ(e->eventNumber, want.event) << want.name;
        }
        if (want.mission != kAny) {
          EXPECT_EQ(Progress.missionNumber, want.mission) << want.name;
        }
        if (want.done != kAny) {
          EXPECT_EQ(Progress.missionDone, want.done) << want.name;
        }
        ++point;
        sincePoint = 0;
      }
      lastScene = id;
    }
    // Purchases go into the ledger as they are pressed, before any battle's magcells.
    for (const auto& log = pilot.Lounge().Machine().Log(); logged < log.size(); ++logged) ledger.Apply(log[logged]);
    if (const FileStamp now = StampOf(savePath); !(now == stamp)) {
      stamp = now;
      const StoryPoint& want = expect();
      ASSERT_EQ(want.kind, StoryPoint::Save) << "the progress was written before " << want.name;
      run.written.push_back(ReadFile(savePath));
      EXPECT_EQ(run.written.back(), ledger.File(want.mission, want.done, want.savedEvent)) << want.name;
      ++point;
      sincePoint = 0;
      continue;
    }
    if (point >= std::size(kStory)) break;
    ASSERT_LT(sincePoint, kStory[point].frameBound)
        << "stuck before " << kStory[point].name << ": " << Describe(loop.Scenes()->Current());

    pilot.Plan(loop.Scenes()->Current(), keys);
    headless::ReleaseAllKeys();
    for (int k : keys.Finish()) headless::SetKey(k, true);
    ASSERT_EQ(loop.RunIteration(), MainLoop::Result::Continue);
    if (!japanese) {
      for (const headless::Call& call : headless::Calls()) {
        if (call.op.rfind("Font_Draw", 0) == 0 && FirstJapanese(call.text) != 0) run.japaneseDrawn.insert(call.text);
      }
    }
    headless::ClearCalls();
    ++frames;
    ++sincePoint;
  }
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  loop.Shutdown();

  std::cout << "story in " << CurrentLanguage() << ": " << frames << " frames (" << frames / 60.0
            << " s of game time), " << cpuSeconds
            << " s of CPU, " << restarts << " battle restarts (" << pilot.Battles().Restarts()
            << " from the game-over menu)\n";
  for (const std::string& v : visited) std::cout << "  " << v << "\n";
  const LoungePilot& lounge = pilot.Lounge();
  std::cout << "  lounge errands: " << lounge.Done(LoungePilot::Errand::Talk) << " talks, "
            << lounge.Done(LoungePilot::Errand::Machine) << " machine visits, "
            << lounge.Done(LoungePilot::Errand::Gate) << " gates, " << lounge.Done(LoungePilot::Errand::Rest)
            << " rests\n";
  static constexpr const char* kTabs[] = {"STATUS row", "skill slot", "perk slot"};
  for (const MachinePurchase& p : lounge.Machine().Log()) {
    std::cout << "  machine: " << kTabs[p.tab] << " " << p.slot << (p.tab == 0 ? ", from level " : ", id ")
              << p.id << "\n";
  }
  RecordProperty("frames", static_cast<int>(frames));
  RecordProperty("cpu_ms", static_cast<int>(cpuSeconds * 1000));
}

TEST_F(StoryTest, NewGameToTheLastEventAndBackToTheTitle) {
  StoryRun run;
  Play(run);
}

// The same story in English: the same progress, byte for byte, and no Japanese drawn.
TEST_F(StoryTest, InEnglishTheSameProgressWithNoJapaneseDrawn) {
  StoryRun japanese;
  Play(japanese, true);
  ASSERT_FALSE(HasFatalFailure());
  TearDown();
  DialogueBox::ResetForTests();  // the last Japanese speaker would wait in its tab
  SetUp();
  ASSERT_TRUE(SetLanguage("en"));
  StoryRun english;
  Play(english, true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(english.written.size(), japanese.written.size());
  for (size_t i = 0; i < english.written.size(); ++i) {
    EXPECT_TRUE(english.written[i] == japanese.written[i])
        << "progress file " << i << " differs from the Japanese run's (magcells " << MagcellsOf(english.written[i])
        << " against " << MagcellsOf(japanese.written[i]) << ")";
  }
  for (const std::string& text : english.japaneseDrawn) ADD_FAILURE() << "drawn in English: " << text;
}

}  // namespace
