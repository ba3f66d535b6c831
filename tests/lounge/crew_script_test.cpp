// Who stands in the lounge, what they say and where its gate and rest room lead, by
// mission and mission state; and the talks themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/save.h"
#include "app/text.h"
#include "lounge/crew_script.h"
#include "lounge/lounge_talk.h"
#include "lounge/scene_lounge.h"
#include "tests/support/headless_fixture.h"

namespace {

class CrewScriptTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // 99 marks an event number that no row writes: mission 1 not done must still read 99
    // afterwards, while mission 1 done must read 38.
    Progress.eventNumber = 99;  // left alone unless the row names an event
  }
  void TearDown() override {
    // The crew built by earlier Setup calls is released before the base TearDown runs.
    lounge.ReleaseCharacters();
    HeadlessTest::TearDown();
  }
  // Progress is global and SetupLoungeCharacters reads it, so the mission state has to be written
  // first; the lounge may be set up several times in one test.
  void Setup(int mission, int done) {
    Progress.missionNumber = mission;
    Progress.missionDone = done;
    SetupLoungeCharacters(lounge);
  }
  // No changer is passed, so these tests read the chosen scene from nextScene instead.
  Scene_Lounge lounge{nullptr};
};

// One lounge state: crew lists the expected characters in the order lounge.characters holds them.
struct Expected {
  int mission, done;
  std::vector<CrewPlace> crew;
  bool machineOpen;
  SceneId next;  // where the gate (not done) or the rest room (done) leads
  int event;     // Progress.eventNumber afterwards
  bool fadeBgm;
};

// For example, mission 1 done places kind 2 at (1800, 900) facing 2 with talk 2, and its rest room
// leads to event 38. Mission 1 is the only mission whose machine stays shut, and mission 6 done is
// the only row that keeps the music (fadeBgm false).
const Expected kMissionsOneToSeven[] = {
    {1, 0, {{2, 600, 900, 2, 0}, {1, 1400, 650, 1, 1}}, false, SceneId::Battle, 99, true},
    {1, 1, {{2, 1800, 900, 2, 2}, {1, 1400, 650, 1, 3}}, false, SceneId::Event, 38, true},
    {2, 0, {{2, 700, 850, 2, 4}, {2, 1800, 850, 1, 5}, {3, 900, 1200, 3, 6}}, true, SceneId::Battle, 99, true},
    {2, 1, {{2, 1500, 1000, 0, 7}, {4, 1400, 650, 1, 8}}, true, SceneId::Event, 2, true},
    {3, 0, {{1, 1450, 950, 2, 18}, {3, 600, 930, 1, 19}}, true, SceneId::Battle, 99, true},
    {3, 1, {{4, 1640, 760, 3, 20}, {2, 580, 940, 2, 21}}, true, SceneId::Lounge, 99, true},
    {4, 0, {{2, 1450, 950, 1, 22}}, true, SceneId::Battle, 99, true},
    {4, 1, {{3, 1360, 630, 1, 23}, {1, 1200, 1310, 3, 24}}, true, SceneId::Event, 12, true},
    {5, 0, {}, true, SceneId::Battle, 99, true},
    {5, 1, {{3, 1460, 950, 2, 11}, {2, 1400, 650, 1, 12}}, true, SceneId::Event, 4, true},
    {6, 0, {{2, 1250, 1200, 3, 9}, {3, 950, 930, 2, 10}}, true, SceneId::Event, 5, true},
    {6, 1, {}, true, SceneId::Event, 6, false},
    {7, 0, {}, true, SceneId::Battle, 99, true},
    {7, 1, {{5, 630, 270, 0, 13}}, true, SceneId::Event, 14, true},
};

// eventNumber is reset before every row because Setup writes it only when a row names an event, so
// an earlier row's value would otherwise carry over.
TEST_F(CrewScriptTest, MissionsOneToSevenDoneAndNotDone) {
  for (const Expected& e : kMissionsOneToSeven) {
    SCOPED_TRACE("mission " + std::to_string(e.mission) + (e.done ? " done" : " not done"));
    Progress.eventNumber = 99;
    Setup(e.mission, e.done);
    ASSERT_EQ(lounge.characters.size(), e.crew.size());
    for (size_t i = 0; i < e.crew.size(); ++i) {
      const LoungeCharacter& c = *lounge.characters[i];
      const CrewPlace& p = e.crew[i];
      EXPECT_EQ(c.kind, p.kind) << "character " << i;
      EXPECT_EQ(c.x, p.x) << "character " << i;
      EXPECT_EQ(c.y, p.y) << "character " << i;
      EXPECT_EQ(c.direction, p.direction) << "character " << i;
      EXPECT_EQ(c.talk, p.talk) << "character " << i;
      // Each character keeps pointers to the lounge player's position, not a copy, so its talk
      // range follows the player as they move.
      EXPECT_EQ(c.playerX, &lounge.player.posX);
      EXPECT_EQ(c.playerY, &lounge.player.posY);
    }
    // The gate and the rest room never open together: the gate opens only while the mission is not
    // done, and the rest room only once it is done.
    EXPECT_EQ(GateOpen, e.done == 0);
    EXPECT_EQ(RestRoomOpen, e.done == 1);
    EXPECT_EQ(MachineOpen, e.machineOpen);
    EXPECT_EQ(lounge.nextScene, e.next);
    EXPECT_EQ(Progress.eventNumber, e.event);
    EXPECT_EQ(lounge.fadeBgm, e.fadeBgm);
  }
}

// A chapter run ignores the story row. Mission 6 not done would otherwise place two characters and
// lead to an event.
TEST_F(CrewScriptTest, ChapterRunEmptiesTheLoungeAndTheGateLeadsToBattle) {
  ChapterRun = true;
  Setup(6, 0);  // in the story the gate of mission 6 leads to event 5
  EXPECT_TRUE(lounge.characters.empty());
  EXPECT_EQ(lounge.nextScene, SceneId::Battle);
  EXPECT_TRUE(GateOpen);
}

// States without a row leave the defaults: no crew, the gate leading to Battle, the rest room
// leading back to Lounge, the event number untouched and the machine open.
TEST_F(CrewScriptTest, RowlessStatesKeepTheDefaults) {
  // Mission 20 done, and missions outside 1..20.
  for (const auto& [mission, done] : {std::pair{20, 1}, std::pair{21, 0}, std::pair{0, 1}, std::pair{-3, 0}}) {
    Setup(mission, done);
    EXPECT_TRUE(lounge.characters.empty()) << mission;
    EXPECT_EQ(lounge.nextScene, done ? SceneId::Lounge : SceneId::Battle) << mission;
    EXPECT_EQ(Progress.eventNumber, 99);
    EXPECT_TRUE(MachineOpen);
  }
}

// Three characters followed by one passes only if the second Setup drops the first crew instead of
// appending to it.
TEST_F(CrewScriptTest, SettingUpAgainReplacesTheCrew) {
  Setup(2, 0);
  ASSERT_EQ(lounge.characters.size(), 3u);
  Setup(4, 0);
  EXPECT_EQ(lounge.characters.size(), 1u);
}

// Every placed character's talk exists and opens with the speaker of its kind.
TEST_F(CrewScriptTest, EveryPlacedTalkIsSpokenByItsKind) {
  // All 40 states are planned directly through PlanCrew, without a lounge, and every talk a row
  // places is collected.
  std::set<int> placed;
  for (int mission = 1; mission <= 20; ++mission) {
    for (int done = 0; done <= 1; ++done) {
      const CrewPlan plan = PlanCrew(mission, done, false);
      for (int i = 0; i < plan.crewCount; ++i) {
        const CrewPlace& p = plan.crew[i];
        const auto pages = TalkPages(p.talk);
        ASSERT_FALSE(pages.empty()) << "talk " << p.talk;
        EXPECT_EQ(pages[0].speaker, FindCharacterSheet(p.kind)->speaker) << "talk " << p.talk;
        placed.insert(p.talk);
      }
    }
  }
  // Every talk but 31 is placed by some row.
  EXPECT_EQ(placed.size(), static_cast<size_t>(kTalkCount - 1));
  // Together with the size check this proves that every other talk index is placed at least once.
  EXPECT_EQ(placed.count(31), 0u);
}

// Talk 29 is the only talk with two pages, and its second page has a different speaker. Indices
// outside 0..kTalkCount-1 give no pages.
TEST_F(CrewScriptTest, TalkPagesAndSpeakers) {
  const std::set<int> collector = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23};
  const std::set<int> commander = {1, 3, 18, 24};
  for (int talk = 0; talk < kTalkCount; ++talk) {
    const auto pages = TalkPages(talk);
    ASSERT_EQ(pages.size(), talk == 29 ? 2u : 1u) << "talk " << talk;
    const std::string_view expected = collector.count(talk)   ? "speaker.collector"
                                      : commander.count(talk) ? "speaker.commander"
                                                              : "speaker.zozu";
    EXPECT_EQ(pages[0].speaker, expected) << "talk " << talk;
  }
  EXPECT_EQ(TalkPages(29)[1].speaker, "speaker.tiva");
  EXPECT_TRUE(TalkPages(-1).empty());
  EXPECT_TRUE(TalkPages(kTalkCount).empty());
  // The crew's shared grumble.
  for (int talk : {5, 6, 10, 20, 22}) EXPECT_EQ(TalkPages(talk)[0].message, TalkPages(0)[0].message) << talk;
  std::set<std::string_view> distinct;
  for (int talk = 0; talk < kTalkCount; ++talk) distinct.insert(Text(TalkPages(talk)[0].message));
  // Five talks reuse talk 0's text, so kTalkCount - 5 distinct texts means no other two talks
  // share a message.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kTalkCount - 5));
}

// The dialogue box counts two bytes a character and holds 53 characters a line: every
// message is double-byte text (no ASCII) that fits on one line.
TEST_F(CrewScriptTest, EveryMessageIsOneLineOfDoubleByteText) {
  // Counting bytes that are not UTF-8 continuation bytes (10xxxxxx) counts characters, so a
  // three-byte character adds one. Requiring every byte to be at least 0x80 rules out any ASCII.
  for (int talk = 0; talk < kTalkCount; ++talk) {
    for (const TalkPage& page : TalkPages(talk)) {
      const std::string_view message = Text(page.message);
      int characters = 0;
      for (unsigned char b : message) {
        EXPECT_GE(b, 0x80) << "talk " << talk << ": ASCII in " << message;
        if ((b & 0xC0) != 0x80) ++characters;  // lead bytes only
      }
      EXPECT_GT(characters, 0) << "talk " << talk;
      EXPECT_LE(characters, 53) << "talk " << talk << ": " << message;
    }
  }
}

}  // namespace
