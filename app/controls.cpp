/*
 * Binds the game's actions to keys and pad buttons of the player's choosing, and moves those
 * bindings between a Controls value and the settings file's bindings map. ControlsFromPreferences
 * starts from DefaultControls and replays each stored binding through BindKey or BindPad, which
 * apply the same swapping rules the Keys page uses. StoreControls writes back only the actions
 * that differ from the defaults. The Bound*Name functions read the platform's current mapping
 * through Sys_GetControls and name either a key or a pad button for help texts, depending on which
 * was used last.
 */
#include "app/controls.h"

#include <cctype>
#include <string>
#include <utility>

#include "app/platform.h"
#include "app/preferences.h"
#include "app/text.h"
#include "app/warn.h"

namespace {

// KeyReserved also refuses any number outside 0..255, which covers the -1 that Sys_KeyByName gives
// for an unknown name.
constexpr int kReservedKeys[] = {Key::Escape, Key::Up, Key::Down, Key::Left, Key::Right,
                                 Key::LeftAlt, Key::RightAlt, 0x58 /* F12 */};

// Start is not in the table, so PadButtonId gives nullptr for it and BindPad refuses it.
struct PadButtonEntry {
  PadButton button;
  const char* id;     // as the settings file and replay scripts name it
  const char* label;  // catalogue key of the name shown
};

constexpr PadButtonEntry kPadButtons[] = {
    {PadButton::South, "South", "keys.pad.south"},
    {PadButton::East, "East", "keys.pad.east"},
    {PadButton::West, "West", "keys.pad.west"},
    {PadButton::North, "North", "keys.pad.north"},
    {PadButton::LeftShoulder, "LeftShoulder", "keys.pad.left_shoulder"},
    {PadButton::RightShoulder, "RightShoulder", "keys.pad.right_shoulder"},
    {PadButton::Back, "Back", "keys.pad.back"},
};

// Equality that ignores letter case, so "south" finds South; chars go through unsigned char
// because tolower is undefined for negative values.
bool SameId(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

int Index(Action a) { return static_cast<int>(a); }

}  // namespace

bool KeyReserved(int key) {
  if (key < 0 || key > 255) return true;
  for (int reserved : kReservedKeys) {
    if (key == reserved) return true;
  }
  return false;
}

// Swaps rather than shares: with dodge on E and act on Enter, binding act to E gives dodge Enter
// and act E, so no key ever feeds two actions.
bool BindKey(Controls& controls, Action action, int key) {
  if (action == Action::Pause || KeyReserved(key)) return false;
  const int i = Index(action);
  for (int other = 0; other < kActionCount; ++other) {
    if (other != i && controls.key[other] == key) controls.key[other] = controls.key[i];
  }
  controls.key[i] = key;
  return true;
}

bool BindPad(Controls& controls, Action action, PadButton button) {
  const int i = Index(action);
  // Both refusals come before the loop, so a refused call changes nothing.
  if (InfoOf(action).defaultPad == PadButton::None || PadButtonId(button) == nullptr) return false;
  for (int other = 0; other < kActionCount; ++other) {
    if (other != i && controls.pad[other] == button) controls.pad[other] = controls.pad[i];
  }
  controls.pad[i] = button;
  return true;
}

const char* PadButtonId(PadButton button) {
  for (const PadButtonEntry& e : kPadButtons) {
    if (e.button == button) return e.id;
  }
  return nullptr;
}

PadButton PadButtonById(std::string_view id) {
  for (const PadButtonEntry& e : kPadButtons) {
    if (SameId(id, e.id)) return e.button;
  }
  return PadButton::None;
}

Controls ControlsFromPreferences(const Preferences& prefs) {
  Controls controls = DefaultControls();
  // One binding after another over the defaults, each as the Keys page would make it,
  // so that a file naming one key twice still ends with every action on a key.
  for (const auto& [name, value] : prefs.bindings) {
    // Any name not starting with "pad." is taken as a key binding; the four-character prefix is
    // cut either way, so "key.dodge" gives "dodge".
    const bool pad = name.rfind("pad.", 0) == 0;
    const std::string id = name.substr(4);
    int action = -1;
    for (int a = 0; a < kActionCount; ++a) {
      if (id == kActions[a].id) action = a;
    }
    bool bound = false;
    if (action >= 0 && pad) {
      bound = BindPad(controls, static_cast<Action>(action), PadButtonById(value));
    } else if (action >= 0) {
      bound = BindKey(controls, static_cast<Action>(action), Sys_KeyByName(value.c_str()));
    }
    // A failed line leaves the controls as the earlier lines made them.
    if (!bound) WarnText("error.prefs.no_such_key", {name, value});
  }
  return controls;
}

void StoreControls(const Controls& controls, Preferences* prefs) {
  const Controls defaults = DefaultControls();
  prefs->bindings.clear();
  for (int a = 0; a < kActionCount; ++a) {
    const std::string id = kActions[a].id;
    if (controls.key[a] != defaults.key[a]) prefs->bindings["key." + id] = Sys_KeyName(controls.key[a]);
    if (controls.pad[a] != defaults.pad[a]) prefs->bindings["pad." + id] = PadButtonId(controls.pad[a]);
  }
}

const char* BoundKeyName(Action action) { return Sys_KeyName(Sys_GetControls().key[Index(action)]); }

const char* BoundPadName(Action action) {
  const PadButton button = Sys_GetControls().pad[Index(action)];
  for (const PadButtonEntry& e : kPadButtons) {
    if (e.button == button) return Text(e.label);
  }
  // The walks: the stick's and the D-pad's diagonals.
  return Text("keys.pad.stick");
}

const char* BoundName(Action action) {
  return Sys_PadUsedLast() != 0 ? BoundPadName(action) : BoundKeyName(action);
}
