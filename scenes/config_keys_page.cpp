/*
 * Runs the Keys page: a cursor over the actions and a reset row, and a waiting state in which the
 * next key or pad press from the platform's queue is bound to the chosen action. Update handles
 * one frame of input and Draw shows the rows. Each accepted binding or reset goes to the platform
 * first and is then copied into the preferences by Changed, with a confirm sound.
 */
#include "scenes/config_keys_page.h"

#include "app/controls.h"
#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "scenes/config_more_rows.h"

namespace config_keys {
namespace {

constexpr int kActionX = 150;
constexpr int kKeyX = 620;
constexpr int kPadX = 900;
constexpr int kHeaderY = 166;
constexpr int kFirstRowY = 204;
constexpr int kRowStep = 35;
constexpr int kHelpY = 634;

// Only the first frame of a press counts: a held key's counter goes past 1.
bool Pressed(int key) { return KeyCounter[key] == 1; }
unsigned Grey(int level) { return Gfx_Color(level, level, level); }
void Sound(int handle) { Snd_Play(handle, 1, 1); }

}  // namespace

void KeysPage::Open() {
  open_ = true;
  waiting_ = false;
  enterReleaseNeeded_ = true;  // the Enter that opened the page
  cursor_ = 0;
}

void KeysPage::Changed() {
  // Reads the controls back from the platform, so callers must set them there first.
  Controls controls = Sys_GetControls();
  StoreControls(controls, &Prefs);
  Sound(SoundBank::Instance().SysDecide);
}

void KeysPage::TakeBinding() {
  const auto action = static_cast<Action>(cursor_);
  int key = -1, button = -1;
  // Queued presses are taken one by one; a press no action accepts is dropped and the next is
  // tried in the same frame.
  while (Sys_TakePress(&key, &button) != 0) {
    // Escape (or the pad's Start, which is always pause) gives up waiting.
    if (key == Key::Escape || button == static_cast<int>(PadButton::Start)) {
      waiting_ = false;
      return;
    }
    // The binding is made on a copy and handed to the platform only when it is accepted.
    Controls controls = Sys_GetControls();
    const bool bound = key >= 0 ? BindKey(controls, action, key)
                                : BindPad(controls, action, static_cast<PadButton>(button));
    if (!bound) continue;  // a key no action may take: keep waiting
    Sys_SetControls(controls);
    Changed();
    waiting_ = false;
    enterReleaseNeeded_ = true;
    return;
  }
  // Scripted runs have counters only: Escape's still gives up.
  if (Pressed(Key::Escape)) waiting_ = false;
}

void KeysPage::Update() {
  if (waiting_) {
    TakeBinding();
    // Returning here keeps an Escape that ended the wait from also closing the page this frame.
    return;
  }
  // A zero counter means Enter is up, so the next Enter press may act on a row.
  if (KeyCounter[Key::Enter] == 0) enterReleaseNeeded_ = false;
  SoundBank& bank = SoundBank::Instance();
  if (Pressed(Key::Up)) {
    Sound(bank.SysCursor);
    // The cursor stops at rows 0 and 11 but the sound plays even there.
    if (cursor_ > 0) --cursor_;
  }
  if (Pressed(Key::Down)) {
    Sound(bank.SysCursor);
    if (cursor_ < kRowCount - 1) ++cursor_;
  }
  if (Pressed(Key::Enter) && !enterReleaseNeeded_) {
    if (cursor_ == kResetRow) {
      // Set before Changed, which reads the controls back from the platform.
      Sys_SetControls(DefaultControls());
      Changed();
    } else {
      Sound(bank.SysCursor);
      // Presses from before this moment are not the answer.
      int key = -1, button = -1;
      while (Sys_TakePress(&key, &button) != 0) {
      }
      waiting_ = true;
    }
  }
  // Reached only when not waiting: while waiting, Escape cancels the wait and nothing more.
  if (Pressed(Key::Escape)) open_ = false;
}

void KeysPage::Draw(int bgImage, int titleFont, int font) const {
  const unsigned white = Grey(255);
  Gfx_Draw(0, 0, bgImage, 1);
  Font_Draw(440, 55, Text("keys.title"), white, titleFont, 0);
  config_more::CoverPanel(676);
  Font_Draw(kKeyX, kHeaderY, Text("keys.column.key"), Grey(150), font, 0);
  Font_Draw(kPadX, kHeaderY, Text("keys.column.pad"), Grey(150), font, 0);
  for (int row = 0; row < kRowCount; ++row) {
    // Rows are 35 pixels apart from y 204: the reset row (11) lands at 204 + 11 * 35 = 589.
    const int y = kFirstRowY + row * kRowStep;
    const bool chosen = row == cursor_;
    const unsigned text = chosen ? Gfx_Color(0, 0, 0) : white;
    if (chosen) Gfx_DrawBox(kActionX - 20, y - 3, kPadX + 260, y + kRowStep - 3, white, 1);
    if (row == kResetRow) {
      Font_Draw(kActionX, y, Text("keys.reset"), text, font, 0);
      continue;
    }
    const auto action = static_cast<Action>(row);
    Font_Draw(kActionX, y, Text(InfoOf(action).label), text, font, 0);
    // While waiting, the chosen row shows an ellipsis in place of both bindings.
    if (chosen && waiting_) {
      Font_Draw(kKeyX, y, "…", text, font, 0);
      continue;
    }
    Font_Draw(kKeyX, y, BoundKeyName(action), text, font, 0);
    Font_Draw(kPadX, y, BoundPadName(action), text, font, 0);
  }
  Font_Draw(kActionX, kHelpY, Text(waiting_ ? "keys.waiting" : "keys.help"), Grey(180), font, 0);
}

}  // namespace config_keys
