// The nine story events played through: each to its end with Enter alone, each skipped
// where it may be, the hand-over from the laboratory dream to waking, and the words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "app/scene_mgr.h"
#include "event/dialogue_box.h"
#include "event/event_rows.h"
#include "event/event_texts.h"
#include "event/scene_event.h"
#include "tests/event/event_fixture.h"
#include "world/area_mgr.h"

namespace {

class EventScriptsTest : public EventTest {};

// What an event ends in when played through: the scene it asks for and the eventNumber left in
// Progress.
struct Ending {
  int event;
  SceneId scene;
  int eventNumberAfter;
};
// Event 12 alone hands over to another event scene and leaves 13 behind; every other event keeps
// its own number.
constexpr Ending kEndings[] = {
    {0, SceneId::Lounge, 0},   {1, SceneId::Lounge, 1},  {38, SceneId::Lounge, 38},
    {2, SceneId::Lounge, 2},   {12, SceneId::Event, 13}, {13, SceneId::Lounge, 13},
    {4, SceneId::Lounge, 4},   {5, SceneId::Battle, 5},  {6, SceneId::Title, 6},
};

TEST_F(EventScriptsTest, EveryEventPlaysToItsEndWithEnterAlone) {
  for (const Ending& end : kEndings) {
    SCOPED_TRACE(end.event);
    changer.requests.clear();
    // Progress is reset for each case. missionNumber 7 and LoungeEntry 3 are set so that event 6's
    // change to 6 and event 0's reset to 0 can both be seen.
    Progress = SaveRecord{};
    Progress.missionNumber = 7;
    LoungeEntry = 3;
    auto scene = Start(end.event);
    // Every page of the event's table is shown, in order.
    std::vector<std::string> shown;
    int frames = 0;
    // The 20000-frame bound keeps an event that never ends from hanging the test.
    while (changer.requests.empty() && frames < 20000) {
      PressEnterEveryOtherFrame(*scene, frames++);
      const std::string& message = DialogueBox::Instance().message;
      // A page is recorded only while the box is shown and only when its message changes, so a
      // page is counted once however many frames it stays up.
      if (scene->textBoxShown && (shown.empty() || shown.back() != message)) shown.push_back(message);
    }
    ASSERT_FALSE(changer.requests.empty()) << "never ended";
    EXPECT_EQ(changer.requests.front(), end.scene);
    EXPECT_EQ(Progress.eventNumber, end.eventNumberAfter);
    EXPECT_NE(scene->step, Scene_Event::kSkipDone);
    // Together with the step not being kSkipDone, this shows the event ended through its script
    // rather than through the skip.
    EXPECT_EQ(scene->blackAlpha, 255);  // it left on a black screen
    std::vector<std::string> expected;
    for (size_t i = 0; i < DialogueOfEvent(end.event).size(); ++i) expected.push_back(DialogueText(end.event, i));
    EXPECT_EQ(shown, expected);
    if (end.event == 0) {
      EXPECT_EQ(LoungeEntry, 0);
    }
    if (end.event == 6) {
      EXPECT_EQ(Progress.missionNumber, 6);
      EXPECT_EQ(Progress.missionDone, 1);
      // Only event 6 writes the save file; every other event leaves none behind.
      EXPECT_EQ(std::filesystem::file_size(kSavePath), 124u);
    } else {
      EXPECT_EQ(Progress.missionNumber, 7);
      EXPECT_FALSE(std::filesystem::exists(kSavePath));
    }
    scene->finalise();
  }
}

TEST_F(EventScriptsTest, SkippingLeadsWhereTheEventWouldHaveLed) {
  struct Skip {
    int event;
    SceneId scene;
    int eventNumberAfter;
  };
  // A skip leaves eventNumber 0, except event 12, which still hands over to 13 as its script
  // would.
  for (const Skip skip : {Skip{0, SceneId::Lounge, 0}, Skip{1, SceneId::Lounge, 0}, Skip{38, SceneId::Lounge, 0},
                          Skip{2, SceneId::Lounge, 0}, Skip{12, SceneId::Event, 13}, Skip{13, SceneId::Lounge, 0},
                          Skip{4, SceneId::Lounge, 0}, Skip{5, SceneId::Battle, 0}}) {
    SCOPED_TRACE(skip.event);
    changer.requests.clear();
    LoungeEntry = 0;  // set by the title before the opening event
    auto scene = Start(skip.event);
    // Skip a little way in, once the script is running.
    Run(*scene, 90);
    Run(*scene, 1, {Key::Space});
    ASSERT_EQ(scene->step, Scene_Event::kSkipFading);
    int frames = 0;
    while (changer.requests.empty() && frames++ < 200) Run(*scene, 1);
    ASSERT_FALSE(changer.requests.empty());
    EXPECT_EQ(changer.requests.front(), skip.scene);
    EXPECT_EQ(Progress.eventNumber, skip.eventNumberAfter);
    EXPECT_EQ(LoungeEntry, 0);
    scene->finalise();
  }
}

// The real scene manager hands event 12 over to a fresh scene for event 13.
class DreamHandOverTest : public EventTest {
 protected:
  // Runs through the real SceneMgr, so the change from 12 to 13 goes through the manager's own
  // update and scene swap.
  void PlayTwelveUntilThirteen(bool skip) {
    SceneMgr manager;
    Progress.eventNumber = 12;
    manager.ChangeScene(SceneId::Event);
    manager.update();
    auto* twelve = dynamic_cast<Scene_Event*>(manager.Current());
    EXPECT_NE(twelve, nullptr);
    if (twelve == nullptr) return;
    EXPECT_EQ(twelve->eventNumber, 12);
    // The new scene may take the old one's place in memory: tell them apart by number.
    const auto playing = [&manager] {
      auto* scene = dynamic_cast<Scene_Event*>(manager.Current());
      return scene != nullptr ? scene->eventNumber : -1;
    };
    for (int frame = 0; frame < 20000 && playing() == 12; ++frame) {
      if (skip) {
        // Space comes only on frame 100, past the 60 still frames.
        Keys(frame == 100 ? std::initializer_list<int>{Key::Space} : std::initializer_list<int>{});
      } else {
        Keys(frame % 2 == 0 ? std::initializer_list<int>{Key::Enter} : std::initializer_list<int>{});
      }
      manager.update();
      manager.draw();
    }
    auto* thirteen = dynamic_cast<Scene_Event*>(manager.Current());
    EXPECT_NE(thirteen, nullptr);
    if (thirteen != nullptr) {
      EXPECT_EQ(thirteen->eventNumber, 13);
      EXPECT_EQ(thirteen->sceneFrame, 1);  // it started in this very frame
      // Event 13 begins at step 49, as its row sets when it is started directly.
      EXPECT_EQ(thirteen->step, 49);
      EXPECT_EQ(thirteen->blackAlpha, 255);
      EXPECT_EQ(CurrentAreaId, 0);
      // The camera must follow the new scene's point, not a pointer into the finished scene.
      EXPECT_EQ(CameraTargetX, &thirteen->followX);
      EXPECT_TRUE(DialogueBox::Instance().visible);
      EXPECT_EQ(thirteen->actors.size(), 1u);
    }
    manager.finalise();
  }
};

TEST_F(DreamHandOverTest, ByItsLastStep) { PlayTwelveUntilThirteen(false); }

TEST_F(DreamHandOverTest, ByASkip) { PlayTwelveUntilThirteen(true); }

TEST_F(EventScriptsTest, TheFirstDreamNeverFadesIn) {
  auto scene = Start(2);
  bool sawWords = false;
  int lowest = 255;
  for (int frame = 0; frame < 20000 && changer.requests.empty(); ++frame) {
    Run(*scene, 1);
    lowest = std::min(lowest, scene->blackAlpha);
    // Every frame of event 2 keeps the black sheet between 205 and 255, so the world behind it is
    // never shown.
    ASSERT_GE(scene->blackAlpha, 205) << "frame " << frame;
    ASSERT_LE(scene->blackAlpha, 255);
    // Set once any text image has been shown at full opacity.
    sawWords = sawWords || (scene->textImage >= 0 && scene->textImageAlpha == 255);
  }
  EXPECT_EQ(lowest, 205);
  EXPECT_TRUE(sawWords);
  EXPECT_EQ(changer.requests.front(), SceneId::Lounge);
}

TEST_F(EventScriptsTest, TextImagesFollowTheirOrderAndFade) {
  auto scene = Start(0);
  // Event 0 shows its text images at step 1.
  ASSERT_TRUE(RunToStep(*scene, 1));
  std::vector<int> order;
  std::vector<int> alphas;
  while (scene->step == 1) {
    Run(*scene, 1);
    // Records an image index only while still at step 1 and only when it changes; image 0 appears
    // twice because the script shows it again later.
    if (scene->step == 1 && (order.empty() || order.back() != scene->textImage)) order.push_back(scene->textImage);
    // Alphas are kept only while the first image is current, so ASSERT_GE shows that the image
    // stays up for at least 300 frames.
    if (order.size() == 1) alphas.push_back(scene->textImageAlpha);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 6}));
  EXPECT_EQ(scene->textImage, -1);
  ASSERT_GE(alphas.size(), 300u);
  EXPECT_EQ(alphas[0], 0);
  // These values fit a 60-frame linear ramp with truncation: 255 * 30 / 60 = 127 on the way in,
  // and 255 - 127 = 128 at the same point of the fade-out.
  EXPECT_EQ(alphas[30], 127);
  EXPECT_EQ(alphas[60], 255);
  EXPECT_EQ(alphas[179], 255);
  EXPECT_EQ(alphas[210], 128);
  EXPECT_EQ(alphas[240], 0);
  EXPECT_EQ(alphas[299], 0);
}

// Page counts and speakers as the scripts and the scenes around them expect them.
TEST(EventTextsTest, EachDialogueHasItsPagesAndSpeakers) {
  const char* T = "ティヴァ";
  const char* C = "指揮官";
  const char* R = "回収員";
  const char* Q = "？";
  const char* S = "実験体";
  struct Expected {
    int event;
    // Pairs of a script step and the speakers of the pages shown at that step, in order.
    std::vector<std::pair<int, std::vector<const char*>>> steps;
  };
  const std::vector<Expected> expected = {
      {0, {{5, {T, T}}, {8, {Q}}, {10, {Q}}, {12, {T, C, T, C, T}}, {14, {C}}, {16, {C}},
           {17, {T, T, T, T, T, T, T, T, T}}}},
      {1, {{4, {C, C, T}}, {6, {C, T}}, {8, {C}}, {9, {T, T}}, {11, {T}}}},
      {38, {{2, {R}}, {4, {R}}, {6, {R, T, R, R, T, R, T, R, T, R, T, R, R, R}}, {8, {R}}, {10, {R, T}}}},
      {2, {}},
      {12, {{51, {Q, Q}}, {53, {S, Q, S, Q, S, Q, S, Q, S}}}},
      {13, {{52, {T, T, T}}, {54, {T, T}}}},
      {4, {{55, {T}}, {57, {T}}, {58, {C}}, {60, {C, T, C, T, C, T}}, {62, {C, C, T, C, C, C, C}}, {63, {T, T, T}},
           {65, {T}}}},
      {5, {{52, {R}}, {55, {C}}, {57, {C, C, C}}}},
      {6, {{53, {T, T}}, {55, {T}}, {58, {T, C, T, C, T, C, T, C, C, T, C, T, C}}, {60, {C, T}}, {62, {C, T}},
           {64, {C, T}}, {66, {C, T}}, {68, {C, T}}, {70, {T, T}}, {72, {T, T, T, T}}}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.event);
    std::vector<std::pair<int, std::string>> want;
    for (const auto& [step, speakers] : e.steps) {
      // Each speaker becomes one expected page, so {5, {T, T}} means two pages at step 5.
      for (const char* speaker : speakers) want.emplace_back(step, speaker);
    }
    std::vector<std::pair<int, std::string>> have;
    const auto pages = DialogueOfEvent(e.event);
    for (size_t i = 0; i < pages.size(); ++i) {
      have.emplace_back(pages[i].step, DialogueSpeaker(pages[i]));
      // One short line of story a page: it fits the box's first line.
      const std::string_view text = DialogueText(e.event, i);
      // A page's width counts wide characters twice, and it must be non-empty and no wider than
      // kLineBytes.
      EXPECT_LE(DoubleByteWidth(text), DialogueBox::kLineBytes) << text;
      EXPECT_GT(DoubleByteWidth(text), 0);
    }
    EXPECT_EQ(have, want);
  }
}

}  // namespace
