// Puts the player's settings file into effect at start-up: language, effects volume,
// controls and the window's size. The real game only; tests and replays keep the
// defaults, which is what they would find here anyway.
#pragma once

void ApplyPreferences();
