#include "tests/autoplay/pilot/title_pilot.h"

#include "app/keys.h"
#include "scenes/scene_title.h"

void TitlePilot::Plan(const Scene_Title& title, KeyPlan& keys) {
  switch (title.State()) {
    case TitleState::Menu:
      // GAMESTART is the top row; Up wraps, so Up from anywhere but the top walks up to it.
      keys.Tap(title.Cursor() == 0 ? Key::Enter : Key::Up);
      break;
    // The row under the cursor: CONTINUE when there is a save to resume, else NEWGAME
    // (and yes to its question).
    case TitleState::NewGame: keys.Tap(Key::Enter); break;
    case TitleState::ChapterList: keys.Tap(Key::Escape); break;
    default: break;
  }
}
