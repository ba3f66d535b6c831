// The black sheet every front-end scene fades through.
#pragma once

#include <cstdint>

// Alpha moves by this much per frame: 51 frames from opaque to clear or back.
constexpr int kFadeStep = 5;

// One frame of fading in (the sheet clears) or out (it darkens); true once the sheet
// is fully clear or fully black.
inline bool FadeInStep(int32_t& alpha) {
  alpha -= kFadeStep;
  return alpha <= 0;
}
inline bool FadeOutStep(int32_t& alpha) {
  alpha += kFadeStep;
  return alpha >= 255;
}

// Draws the full-screen black picture at `alpha` (clamped by the platform) and puts
// the blend back to opaque.
void DrawBlackSheet(int blackImage, int alpha);
