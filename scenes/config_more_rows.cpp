/*
 * Steps and draws the options on the second page. Step applies one left or right move to Prefs and
 * to the running game at once, and returns whether anything changed. Draw covers the first page's
 * panel and lays out six rows with their current values read from Prefs. The Keys row takes no
 * step: the options scene opens its page on Enter instead.
 */
#include "scenes/config_more_rows.h"

#include <string>

#include "app/platform.h"
#include "app/preferences.h"
#include "app/text.h"

namespace config_more {
namespace {

constexpr int kLabelX = 200;
constexpr int kValueX = 720;
constexpr int kFirstRowY = 230;
// Rows are 68 pixels apart: the sixth (Language) sits at 230 + 5 * 68 = 570.
constexpr int kRowStep = 68;
// The effects volume's bar: 3 pixels per step.
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 20;

// Indexed by Row, so it must follow the enum's order.
constexpr const char* kLabels[kRowCount] = {
    "options.effects_volume", "options.keys",    "options.window_size",
    "options.frame_time",     "options.offscreen_arrows", "options.language",
};

// In WindowSize's order.
constexpr const char* kWindowSizeTexts[] = {"options.window_size.fit", "options.window_size.1",
                                            "options.window_size.1.5", "options.window_size.2"};
// Must match the four entries of kWindowSizeTexts, which Wrap cycles through.
constexpr int kWindowSizeCount = 4;

unsigned Grey(int level) { return Gfx_Color(level, level, level); }

// Keeps the remainder non-negative: Wrap(-1, 4) = (-1 % 4 + 4) % 4 = 3, so stepping left from the
// first entry reaches the last.
int Wrap(int value, int count) { return (value % count + count) % count; }

bool StepLanguage(int direction) {
  const int next = Wrap(CurrentLanguageIndex() + direction, LanguageCount());
  // With only one language the wrap comes back to it, nothing changes and no sound follows.
  if (next == CurrentLanguageIndex()) return false;
  // Switches the text in use now and stores the code for the next start.
  SetLanguage(LanguageCode(next));
  Prefs.language = LanguageCode(next);
  return true;
}

const char* OnOff(bool on) { return Text(on ? "options.on" : "options.off"); }

}  // namespace

bool Step(int row, int direction, bool firstFrame) {
  if (row != EffectsVolume && !firstFrame) return false;
  switch (row) {
    case EffectsVolume: {
      const int next = Prefs.effectsVolume + direction;
      // Steps past 0 or 100 are refused rather than clamped, so a held arrow at either end plays
      // no sound.
      if (next < 0 || next > 100) return false;
      Prefs.effectsVolume = next;
      Snd_SetEffectsVolume(next);
      return true;
    }
    case WindowSize: {
      // Fit (0) stepped left wraps to the last size (3).
      const int next = Wrap(static_cast<int>(Prefs.windowSize) + direction, kWindowSizeCount);
      Prefs.windowSize = static_cast<::WindowSize>(next);
      Sys_SetWindowSize(next);
      return true;
    }
    case FrameTime:
      // Either direction flips the toggle.
      Prefs.frameTime = !Prefs.frameTime;
      return true;
    case OffscreenArrows:
      Prefs.offscreenArrows = !Prefs.offscreenArrows;
      return true;
    case Language:
      return StepLanguage(direction);
    default:
      return false;  // the Keys row opens its page with Enter
  }
}

void CoverPanel(int bottom) { Gfx_DrawBox(80, 162, 1200, bottom, Gfx_Color(11, 23, 46), 1); }

void Draw(int selected, int font) {
  const unsigned white = Grey(255);
  // Its help line (arrows, Escape) holds here too and stays.
  CoverPanel(628);
  // Drawn above the first row, at 230 - 68 = 162.
  Font_Draw(kLabelX, kFirstRowY - kRowStep, Text("options.back_up"), Grey(150), font, 0);
  for (int row = 0; row < kRowCount; ++row) {
    const int y = kFirstRowY + row * kRowStep;
    const bool chosen = row == selected;
    if (chosen) Gfx_DrawBox(kLabelX - 20, y - 6, kLabelX + 440, y + 42, white, 1);
    Font_Draw(kLabelX, y, Text(kLabels[row]), chosen ? Gfx_Color(0, 0, 0) : white, font, 0);
    const unsigned valueColour = Grey(chosen ? 255 : 180);
    switch (row) {
      case EffectsVolume: {
        const int barY = y + 10;
        Gfx_DrawBox(kValueX, barY, kValueX + kBarWidth, barY + kBarHeight, Grey(80), 1);
        // The fill is volume * 300 / 100 pixels long: volume 50 fills 150 of the 300.
        Gfx_DrawBox(kValueX, barY, kValueX + Prefs.effectsVolume * kBarWidth / 100, barY + kBarHeight, valueColour, 1);
        // The number sits 24 pixels right of the bar, at x 1044.
        Font_Draw(kValueX + kBarWidth + 24, y, std::to_string(Prefs.effectsVolume).c_str(), valueColour, font, 0);
        break;
      }
      case Keys:
        Font_Draw(kValueX, y, Text("options.keys_open"), valueColour, font, 0);
        break;
      case WindowSize:
        // Prefs.windowSize indexes the texts directly, and Step keeps it within their four
        // entries.
        Font_Draw(kValueX, y, Text(kWindowSizeTexts[static_cast<int>(Prefs.windowSize)]), valueColour, font, 0);
        break;
      case FrameTime:
        Font_Draw(kValueX, y, OnOff(Prefs.frameTime), valueColour, font, 0);
        break;
      case OffscreenArrows:
        Font_Draw(kValueX, y, OnOff(Prefs.offscreenArrows), valueColour, font, 0);
        break;
      case Language:
        Font_Draw(kValueX, y, LanguageName(CurrentLanguageIndex()), valueColour, font, 0);
        break;
    }
  }
}

// Between the window row and the background's help line.
void DrawMoreHint(int font) { Font_Draw(540, 574, Text("options.more"), Grey(150), font, 0); }

}  // namespace config_more
