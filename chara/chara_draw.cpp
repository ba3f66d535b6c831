/*
 * Draws the combat overlays every CharaCommon shares: the tint for the damage flash, red tint and
 * fade-in, the hit sparks and the floating numbers, and plays a hit's sound. DrawHitEffects and
 * DrawPopups age their lists while they draw, copying survivors to the front and resizing, so each
 * is meant to run once per frame for the timings to hold. ApplyTint also advances the flash timer,
 * and leaves a Gfx tint set for the draw that follows, which Player::Draw resets to white
 * afterwards.
 */
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "app/platform.h"
#include "app/text.h"
#include "chara/chara_common.h"
#include "chara/combat_resources.h"
#include "world/area_mgr.h"

namespace {

struct Tint {
  int r;
  int g;
  int b;
};

// The damage flash: three steps of three frames, red, plain, red.
constexpr int kFlashFrames = 9;
// Indexed by flashTimer / 3, so timers 0..2, 3..5 and 6..8 pick the three rows; kFlashFrames of 9
// keeps the index within 0..2.
constexpr Tint kFlashTints[3] = {{255, 100, 100}, {255, 255, 255}, {255, 100, 100}};

// A popup is still drawn on the frame its age reaches this value, then dropped.
constexpr int kPopupFrames = 50;
constexpr int kPopupAlpha = 200;

// Centres a number over the character by its count of digits.
struct DigitOffset {
  int below;
  int offset;
};
// Checked in order, so the first bound above the magnitude wins: 7 gives -7, 42 gives -15, 999
// gives -22, 9999 gives -37, and 10000 or more gives 0.
constexpr DigitOffset kDigitOffsets[] = {{10, -7}, {100, -15}, {1000, -22}, {10000, -37}};

int PopupOffset(int value) {
  // Heals are stored negative and drawn as their magnitude, so abs centres them like damage of the
  // same size.
  const int magnitude = std::abs(value);
  for (const DigitOffset& d : kDigitOffsets) {
    if (magnitude < d.below) return d.offset;
  }
  return 0;
}

// Damage colour by the caller's colour mode: the player's red, the enemies' white.
constexpr Tint kDamageColours[2] = {{255, 0, 0}, {255, 255, 255}};

}  // namespace

// Later calls override earlier ones: the flash, then the red tint, then the fade-in, so the
// fade-in wins when several are on. After the red frame at timer 8, the next call sets plain white
// and clears flashActive.
void CharaCommon::ApplyTint() {
  if (flashActive) {
    if (flashTimer < kFlashFrames) {
      const Tint& t = kFlashTints[flashTimer / 3];
      Gfx_SetTint(t.r, t.g, t.b);
      ++flashTimer;
    } else {
      Gfx_SetTint(255, 255, 255);
      flashActive = false;
    }
  }
  if (redTint) Gfx_SetTint(255, 0, 0);
  if (fadeIn) {
    // Integer scaling, so the grey rises linearly with the timer; a timer at half of kFadeInFrames
    // gives about 127.
    const int grey = fadeInTimer * 255 / kFadeInFrames;
    Gfx_SetTint(grey, grey, grey);
  }
}

// Each spark is drawn and aged in one pass; keepers are copied down to index kept, preserving
// order, and the resize cuts the tail.
void CharaCommon::DrawHitEffects() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < hitEffects.size(); ++i) {
    HitEffect& e = hitEffects[i];
    const SparkKind* kind = FindSparkKind(e.kind);
    // Kind 0 in kSparkTable has no cells, so its entries end here.
    if (kind == nullptr || kind->cells <= 0) continue;  // no picture: gone without being drawn
    int sx = 0;
    int sy = 0;
    WorldToScreen(static_cast<float>(e.x), static_cast<float>(e.y), &sx, &sy);
    // Each cell shows for three frames and wraps over the kind's cells: timer 7 with 6 cells picks
    // cell 2.
    const int cell = e.timer / 3 % kind->cells;
    Gfx_DrawRotated(sx, sy - footOffset, kind->scale, 0.0,
                    damagedEffectCells[kind->effectSet - 1][cell], 1, 0);
    // The spark is drawn on timer frames - 1 and then dropped.
    const bool last = e.timer == kind->frames - 1;
    ++e.timer;
    if (!last) hitEffects[kept++] = e;
  }
  hitEffects.resize(kept);
}

// colourMode picks the damage colour; any other value hides plain damage numbers but still draws
// dodges and heals.
void CharaCommon::DrawPopups(int colourMode) {
  Gfx_SetBlend(1, kPopupAlpha);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    Popup& p = popups[i];
    // Single precision puts the top of the arc at exactly 50 pixels.
    const int rise = static_cast<int>(std::sin(static_cast<float>(p.age) * 0.031415928f) * 50.0f);
    // Only the number is centred by digit count; the dodge text uses its own fixed offset and
    // ignores popupHeight.
    const int x = screenX + PopupOffset(p.value);
    const int y = screenY - popupHeight - rise;
    // Non-negative values are damage or a dodge; negative ones are heals, drawn green, or cyan
    // when altColour is set.
    if (p.value >= 0) {
      if (p.dodge) {
        Font_Draw(screenX - 40, screenY - rise, Text("battle.popup.dodge"), Gfx_Color(200, 200, 255), PopupFont, 0);
      } else if (p.shown && (colourMode == 0 || colourMode == 1)) {
        const Tint& c = kDamageColours[colourMode];
        Font_DrawFormat(x, y, Gfx_Color(c.r, c.g, c.b), PopupFont, "%d", p.value);
      }
    } else {
      const unsigned colour = p.altColour ? Gfx_Color(0, 255, 255) : Gfx_Color(0, 255, 0);
      Font_DrawFormat(x, y, colour, PopupFont, "%d", -p.value);
    }
    const bool expired = p.age >= kPopupFrames;
    if (!expired) {
      ++p.age;
      popups[kept++] = p;
    }
  }
  popups.resize(kept);
  // Clears the blend so later draws are not translucent.
  Gfx_SetBlend(0, 0);
}

// Returns quietly for an out-of-range or silent kind; a sound already playing is not restarted, so
// several hits in one frame give one sound.
void CharaCommon::PlayHitSound(int effectKind) {
  const SparkKind* kind = FindSparkKind(effectKind);
  if (kind == nullptr || kind->sound == nullptr) return;
  const int sound = *kind->sound;
  if (!Snd_IsPlaying(sound)) Snd_Play(sound, 1, 1);
}
