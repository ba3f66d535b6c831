#include "app/apply_preferences.h"

#include "app/controls.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/text.h"

void ApplyPreferences() {
  // Without a language of its own the game keeps the one chosen before (the desktop's).
  if (!Prefs.language.empty()) SetLanguage(Prefs.language);
  Snd_SetEffectsVolume(Prefs.effectsVolume);
  Sys_SetControls(ControlsFromPreferences(Prefs));
  Sys_SetWindowSize(static_cast<int>(Prefs.windowSize));
}
