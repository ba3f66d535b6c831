// The black sheet every front-end scene fades through.
#pragma once

// Alpha moves by this much per frame: 51 frames from opaque to clear or back.
constexpr int kFadeStep = 5;

// Draws the full-screen black picture at `alpha` (clamped by the platform) and puts
// the blend back to opaque.
void DrawBlackSheet(int blackImage, int alpha);
