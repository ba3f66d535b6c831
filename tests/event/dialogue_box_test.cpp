// The dialogue box alone: typing, the line break, the Enter guard and the speaker's tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/text.h"
#include "event/dialogue_box.h"
#include "platform/headless/headless.h"
#include "tests/event/event_fixture.h"

namespace {

class DialogueBoxTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    box().Init();
  }
  static DialogueBox& box() { return DialogueBox::Instance(); }
  // One frame of the box with Enter pressed or not; what Update said.
  static bool Frame(const std::string& message, bool enter = false) {
    Keys(enter ? std::initializer_list<int>{Key::Enter} : std::initializer_list<int>{});
    box().SetMessage(message);
    return box().Update();
  }
  static std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
  }
};

TEST(DoubleByteWidthTest, CountsWideCharactersTwice) {
  EXPECT_EQ(DoubleByteWidth(""), 0);
  EXPECT_EQ(DoubleByteWidth("abc"), 3);
  EXPECT_EQ(DoubleByteWidth("ティヴァ"), 8);
  EXPECT_EQ(DoubleByteWidth("？"), 2);
  EXPECT_EQ(DoubleByteWidth("ｱｲｳ"), 3);  // half-width katakana: one byte each
  EXPECT_EQ(DoubleByteWidth("a指揮官!"), 8);
}

TEST_F(DialogueBoxTest, TypesOneWideCharacterEverySecondFrameWithALoopingSound) {
  const std::string message = "目が覚めたようだな。";  // 10 characters
  std::vector<std::string> shown;
  for (int frame = 0; frame < 20; ++frame) {
    Frame(message);
    shown.push_back(box().line1);
  }
  EXPECT_EQ(shown[0], "目");
  EXPECT_EQ(shown[1], "目");
  EXPECT_EQ(shown[2], "目が");
  EXPECT_EQ(shown[18], message);
  EXPECT_TRUE(box().MessageComplete());
  EXPECT_EQ(Snd_IsPlaying(box().typeSound), 1);
  EXPECT_TRUE(headless::SoundLooping(box().typeSound));

  // Complete on frame 20 (an even frame): the sound fades out over the next four.
  Frame(message);
  EXPECT_TRUE(box().soundFading);
  std::vector<int> volumes;
  for (int frame = 0; frame < 4; ++frame) {
    Frame(message);
    volumes.push_back(headless::SoundVolume(box().typeSound));
  }
  EXPECT_EQ(volumes, (std::vector<int>{76, 51, 25, 0}));
  EXPECT_EQ(Snd_IsPlaying(box().typeSound), 0);
  EXPECT_FALSE(box().soundFading);
}

TEST_F(DialogueBoxTest, EnterCompletesThePageThenWaitsThreeFramesBeforeTurningIt) {
  const std::string message = "あれがゲートだ。";
  struct Case {
    int pressAfter;  // frames after the completing press
    bool turns;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, true}, Case{9, true}}) {
    SCOPED_TRACE(c.pressAfter);
    box().Init();
    Frame(message);
    Frame(message);
    EXPECT_FALSE(Frame(message, true));
    EXPECT_EQ(box().line1, message);
    for (int i = 1; i < c.pressAfter; ++i) EXPECT_FALSE(Frame(message));
    EXPECT_EQ(Frame(message, true), c.turns);
    if (c.turns) {
      EXPECT_EQ(box().line1, "");
      EXPECT_EQ(box().revealed, 0);
      EXPECT_EQ(headless::SoundVolume(box().typeSound), 255);
    }
  }
}

TEST_F(DialogueBoxTest, HeldEnterDoesNotTurnPages) {
  const std::string message = "あ";
  for (int i = 0; i < 20; ++i) {
    Keys({Key::Enter});
    box().SetMessage(message);
    EXPECT_FALSE(box().Update()) << i;
  }
}

TEST_F(DialogueBoxTest, TheSecondLineStartsWhereTheFirstIsFull) {
  struct Case {
    const char* name;
    std::string message;
    std::string line1;
    std::string line2;
  };
  const std::string a53 = Repeat("あ", 53);
  const std::vector<Case> cases = {
      {"53 wide characters fill one line", a53, a53, ""},
      {"the 54th wide character opens line 2", a53 + "いう", a53, "いう"},
      {"one letter first: the 53rd wide character would straddle", "x" + Repeat("あ", 52) + "いう",
       "x" + Repeat("あ", 52), "いう"},
      {"two letters first: 52 wide characters fit beside them", "xy" + Repeat("あ", 52) + "い",
       "xy" + Repeat("あ", 52), "い"},
      {"half-width katakana count one byte", Repeat("ｱ", 106) + "ｲ", Repeat("ｱ", 106), "ｲ"},
      {"the second line is as long as the first", a53 + Repeat("い", 60), a53, Repeat("い", 53)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box().Init();
    for (int frame = 0; frame < 400; ++frame) Frame(c.message);
    EXPECT_EQ(box().line1, c.line1);
    EXPECT_EQ(box().line2, c.line2);
    // Enter's all-at-once completion breaks the line at the same place.
    box().Init();
    Frame(c.message);
    Frame(c.message, true);
    EXPECT_EQ(box().line1, c.line1);
    EXPECT_EQ(box().line2, c.line2);
  }
}

// Outside Japanese the first line ends after the last space that fits, so no word is cut;
// Japanese text, with or without spaces, keeps its byte-counted break.
TEST(DialogueLineBreakTest, BreaksAtWordsOnlyWhenAsked) {
  const std::string words = std::string(100, 'a') + " bcdefgh";  // "bcdefgh" would straddle
  EXPECT_EQ(DialogueLineBreak(words, true), 101);
  EXPECT_EQ(DialogueLineBreak(words, false), 106);
  const std::string noSpace(120, 'a');  // one long word: cut where the line is full
  EXPECT_EQ(DialogueLineBreak(noSpace, true), 106);
  EXPECT_EQ(DialogueLineBreak("short line", true), 106);  // no second line at all
  const std::string exact = std::string(105, 'a') + " b";  // the space itself still fits
  EXPECT_EQ(DialogueLineBreak(exact, true), 106);
}

class DialogueBoxEnglishTest : public DialogueBoxTest {
 protected:
  void SetUp() override {
    DialogueBoxTest::SetUp();  // resets the game's globals, the language among them
    ASSERT_TRUE(SetLanguage("en"));
  }
  void TearDown() override {
    SetLanguage("ja");
    DialogueBoxTest::TearDown();
  }
  // Presses Enter until Update reports the page turned; the parts seen on the way.
  static std::vector<std::string> ReadPage(const std::string& message) {
    std::vector<std::string> parts;
    for (int frame = 0; frame < 2000; ++frame) {
      if (box().MessageComplete() && !box().line1.empty() &&
          (parts.empty() || parts.back() != box().line1 + "|" + box().line2)) {
        parts.push_back(box().line1 + "|" + box().line2);
      }
      if (Frame(message, frame % 2 == 0)) return parts;
    }
    ADD_FAILURE() << "the page never turned";
    return parts;
  }
};

TEST_F(DialogueBoxEnglishTest, WrapsAtWordsAndShowsFormFeedPartsAsOnePage) {
  const std::string first = std::string(100, 'a') + " bcdefgh";
  // One part, wrapped: the space ends line 1.
  EXPECT_EQ(ReadPage(first), (std::vector<std::string>{std::string(100, 'a') + " |bcdefgh"}));
  // Two parts: each typed afresh and completed, and only the last one turns the page.
  const std::vector<std::string> parts = ReadPage("Who... are you?\fDo you know who I am?");
  EXPECT_EQ(parts, (std::vector<std::string>{"Who... are you?|", "Do you know who I am?|"}));
  EXPECT_EQ(box().partCount, 2);
  // A new message starts again from its first part.
  Frame("Next page.");
  EXPECT_EQ(box().part, 0);
  EXPECT_EQ(box().partCount, 1);
}

TEST_F(DialogueBoxTest, JapaneseShowsAFormFeedAsItStands) {
  // The game's own texts never hold one; if one did, the page is not split behind its back.
  box().SetMessage("あ\fい");
  EXPECT_EQ(box().partCount, 1);
}

TEST_F(DialogueBoxTest, TypingCrossesToTheSecondLineMidPage) {
  const std::string message = Repeat("あ", 53) + "いう";
  for (int frame = 0; frame < 105; ++frame) Frame(message);
  EXPECT_EQ(box().currentLine, 0);
  EXPECT_EQ(box().line2, "");
  Frame(message);
  Frame(message);
  EXPECT_EQ(box().currentLine, 1);
  EXPECT_EQ(box().line2Start, 106);
  EXPECT_EQ(box().line2, "い");
}

TEST_F(DialogueBoxTest, PagesStillTurnWithoutATypingSound) {
  std::filesystem::remove("Sounds/SYSTEM/System_text.ogg");
  box().Init();
  ASSERT_EQ(box().typeSound, -1);
  for (const std::string& message : {std::string("あいう"), std::string()}) {
    SCOPED_TRACE(message);
    bool turned = false;
    for (int frame = 0; frame < 30 && !turned; ++frame) turned = Frame(message, frame % 2 == 0);
    EXPECT_TRUE(turned);
  }
}

TEST_F(DialogueBoxTest, DrawsTheSpeakerCentredInItsTabAndTheLines) {
  struct Case {
    const char* speaker;
    int x;
  };
  for (const Case c : {Case{"ティヴァ", 100}, Case{"指揮官", 110}, Case{"？", 130}, Case{"回収員", 110}}) {
    box().SetSpeaker(c.speaker);
    Frame("こんにちは");
    headless::ClearCalls();
    box().Draw();
    const auto texts = headless::CallsOf("Font_Draw");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, c.speaker);
    EXPECT_EQ(texts[0].args[0], c.x);
    EXPECT_EQ(texts[0].args[1], 570);
    EXPECT_EQ(texts[0].args[3], box().nameFont);
    EXPECT_EQ(texts[1].args[0], 30);
    EXPECT_EQ(texts[1].args[1], 615);
    EXPECT_EQ(texts[2].args[1], 655);
    EXPECT_EQ(texts[1].args[3], box().textFont);
    const auto frames = headless::CallsOf("Gfx_Draw");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].args[1], 550);
  }
  box().visible = false;
  headless::ClearCalls();
  box().Draw();
  EXPECT_TRUE(headless::Calls().empty());
}

TEST_F(DialogueBoxTest, InitAgainKeepsOneTypingSound) {
  const int sounds = headless::LiveSounds();
  for (int i = 0; i < 5; ++i) box().Init();
  EXPECT_EQ(headless::LiveSounds(), sounds);
}

}  // namespace
