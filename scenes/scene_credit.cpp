#include "scenes/scene_credit.h"

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/text.h"
#include "scenes/fade_sheet.h"

namespace {

enum class CreditFont { Section, Large, Small };

struct CreditLine {
  const char* text;  // catalogue key
  int32_t x;
  int32_t y;
  CreditFont font;
};

// Every piece of music and every sound of this game is synthesised by the project's
// own asset generator (tools/assetgen); the names credit exactly that. The Japanese
// names stay short so that the large letters end before the Latin line beside them,
// and the Latin lines end inside the screen.
constexpr CreditLine kCreditLines[] = {
    {"credit.music", 100, 100, CreditFont::Section},
    {"credit.music.by", 200, 200, CreditFont::Large},
    {"credit.music.note", 400, 250, CreditFont::Small},
    {"credit.other", 100, 400, CreditFont::Section},
    {"credit.other.subtitle", 270, 425, CreditFont::Small},
    {"credit.other.by", 200, 500, CreditFont::Large},
    {"credit.other.note", 480, 550, CreditFont::Small},
    // The fonts' licence asks for its notice wherever the fonts travel.
    {"credit.fonts", 100, 610, CreditFont::Small},
    {"credit.fonts.licence", 100, 650, CreditFont::Small},
};

bool Pressed(int key) { return KeyCounter[key] == 1; }

}  // namespace

void Scene_Credit::LoadResources() {
  blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  sectionFont = Font_Create("M+ 1c black", 50, 10, 2, -1, -1, 0, -1);
  largeFont = Font_Create("M+ 1c black", 80, 10, 2, -1, -1, 0, -1);
  smallFont = Font_Create("M+ 1c black", 30, 10, 2, -1, -1, 0, -1);
}

void Scene_Credit::initialise() {
  LoadResources();
  fadeAlpha = 255;
  state = CreditState::FadeIn;
}

void Scene_Credit::finalise() {
  Gfx_FreeImage(blackImage, 0);
  Font_Free(sectionFont);
  Font_Free(largeFont);
  Font_Free(smallFont);
}

void Scene_Credit::reload() { LoadResources(); }

void Scene_Credit::update() {
  switch (state) {
    case CreditState::FadeIn:
      // Keys are not read yet: the page cannot be left before it is fully shown.
      if (FadeInStep(fadeAlpha)) state = CreditState::Shown;
      break;
    case CreditState::Shown:
      if (Pressed(Key::Enter) || Pressed(Key::Space) || Pressed(Key::Escape)) state = CreditState::FadeOut;
      break;
    case CreditState::FadeOut:
      if (FadeOutStep(fadeAlpha)) sceneChanger->ChangeScene(SceneId::Title);
      break;
  }
}

void Scene_Credit::draw() {
  const unsigned white = Gfx_Color(255, 255, 255);
  for (const CreditLine& line : kCreditLines) {
    const int font = line.font == CreditFont::Section ? sectionFont
                     : line.font == CreditFont::Large ? largeFont
                                                      : smallFont;
    Font_Draw(line.x, line.y, Text(line.text), white, font, 0);
  }
  DrawBlackSheet(blackImage, fadeAlpha);
}
