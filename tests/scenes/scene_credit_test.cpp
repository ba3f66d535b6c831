/*
 * Exercises the credits scene. Its fade-in ignores keys, and a key held from then on is not taken
 * as a press once the page is shown. Enter, Space or Escape fade back to the title, the page draws
 * nine white texts at fixed places under the black sheet, and finalise frees every image and font.
 * The last test runs the real SceneMgr from the title into the credits and back, to check that the
 * title music is played once and never stopped across both scene changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/scene_mgr.h"
#include "app/sound_bank.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

class CreditTest : public FrontEndTest {
 protected:
  Scene_Credit credit{&changer};
};

TEST_F(CreditTest, PageCannotBeLeftBeforeItIsFullyShown) {
  credit.initialise();
  // 24 taps are 48 frames; two held Enter frames make 50, still fading.
  for (int i = 0; i < 24; ++i) Tap(credit, {Key::Enter, Key::Space, Key::Escape});
  Run(credit, 2, {Key::Enter});
  EXPECT_EQ(credit.State(), CreditState::FadeIn);
  // The 51st frame ends the fade-in.
  Run(credit, 1, {Key::Enter});
  EXPECT_EQ(credit.State(), CreditState::Shown);
  Run(credit, 100, {Key::Enter});  // pressed during the fade-in and still held: not a new press
  EXPECT_EQ(credit.State(), CreditState::Shown);
}

TEST_F(CreditTest, EnterSpaceOrEscapeFadeBackToTheTitle) {
  for (int key : {Key::Enter, Key::Space, Key::Escape}) {
    SCOPED_TRACE(key);
    changer.requests.clear();
    Scene_Credit scene(&changer);
    scene.initialise();
    Run(scene, 51);
    // Arrow keys do nothing on the shown page.
    Tap(scene, {Key::Up, Key::Down, Key::Left, Key::Right});
    EXPECT_EQ(scene.State(), CreditState::Shown);
    Run(scene, 1, {key});
    EXPECT_EQ(scene.State(), CreditState::FadeOut);
    // The 50 frames after the key frame bring no request; the following two frames end with two
    // Title requests.
    Run(scene, 50);
    EXPECT_TRUE(changer.requests.empty());
    Run(scene, 2);
    EXPECT_EQ(changer.requests, std::vector<SceneId>(2, SceneId::Title));
  }
}

TEST_F(CreditTest, PageShowsBothSectionsInWhiteUnderTheFadeSheet) {
  credit.initialise();
  Run(credit, 51);
  const std::map<int, int> sizes = FontSizes();
  headless::ClearCalls();
  credit.draw();
  struct Placed {
    int x, y, size;
  };
  // The x, y and font size of each of the nine texts, in draw order; every one is white with edge
  // 0.
  const Placed expected[] = {{100, 100, 50}, {200, 200, 80}, {400, 250, 30}, {100, 400, 50},
                             {270, 425, 30}, {200, 500, 80}, {480, 550, 30}, {100, 610, 30},
                             {100, 650, 30}};
  const std::vector<headless::Call> texts = headless::CallsOf("Font_Draw");
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].text);
    EXPECT_FALSE(texts[i].text.empty());
    EXPECT_EQ(texts[i].args[0], expected[i].x);
    EXPECT_EQ(texts[i].args[1], expected[i].y);
    EXPECT_EQ(texts[i].args[2], 0xFFFFFF);
    EXPECT_EQ(texts[i].args[4], 0);
    EXPECT_EQ(sizes.at(static_cast<int>(texts[i].args[3])), expected[i].size);
  }
  EXPECT_EQ(texts[0].text, "ＢＧＭ");
  EXPECT_EQ(texts[3].text, "その他");
  EXPECT_EQ(texts[4].text, "Others");
  // Both bundled fonts and their licence are named.
  const std::string fonts = texts[7].text + " " + texts[8].text;
  // Searching the joined text of the last two lines accepts names split across them, in any order.
  for (const char* name : {"M+ FONTS", "Liberation Sans", "Arial", "SIL Open Font License 1.1"}) {
    EXPECT_NE(fonts.find(name), std::string::npos) << name << " missing from: " << fonts;
  }
  // The black sheet is the last image drawn, and a blend switch is the last call of all.
  EXPECT_EQ(headless::Calls().back().op, "Gfx_SetBlend");
  EXPECT_EQ(headless::CallsOf("Gfx_Draw").back().text, "Images/Common/black.png");

  // finalise alone brings the live images and fonts to zero.
  credit.finalise();
  EXPECT_EQ(headless::LiveImages(), 0);
  EXPECT_EQ(headless::LiveFonts(), 0);
}

// Through the scene manager: the title music runs on through the credits and back.
TEST_F(CreditTest, BackOnTheTitleTheMusicCarriesOnAndTheTitleFadesInAgain) {
  SceneMgr mgr;
  mgr.initialise();
  // One frame: set the held keys, then update and draw the manager.
  const auto frame = [&mgr](std::initializer_list<int> keys) {
    Keys(keys);
    mgr.update();
    mgr.draw();
  };
  // 51 idle frames finish the title's fade-in.
  for (int i = 0; i < 51; ++i) frame({});
  // Down, release, Down: the empty frame lets the second Down count as a new press, putting the
  // cursor on CREDIT (row 2).
  frame({Key::Down});
  frame({});
  frame({Key::Down});
  frame({Key::Enter});
  // Enter plus 53 frames cover the title's fade-out and the switch to the credits.
  for (int i = 0; i < 53; ++i) frame({});
  ASSERT_NE(dynamic_cast<Scene_Credit*>(mgr.Current()), nullptr);
  for (int i = 0; i < 51; ++i) frame({});
  frame({Key::Space});
  // After the credits' fade-in and Space, 52 frames bring the title back one frame into its
  // fade-in, at alpha 250, that is 255 − 5.
  for (int i = 0; i < 52; ++i) frame({});
  auto* title = dynamic_cast<Scene_Title*>(mgr.Current());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->State(), TitleState::FadeIn);
  EXPECT_EQ(title->FadeAlpha(), 250);
  const int bgm = SoundBank::Instance().Bgm[0];
  // Snd_Play was recorded once for the title track over the whole run and Snd_Stop never, so the
  // new title kept the running music.
  EXPECT_EQ(CountCalls("Snd_Play", bgm), 1);
  EXPECT_EQ(CountCalls("Snd_Stop", bgm), 0);
  EXPECT_EQ(Snd_IsPlaying(bgm), 1);
  mgr.finalise();
}

}  // namespace
