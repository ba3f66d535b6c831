// The game's actions a player may put on keys and pad buttons of their own choosing.
// Each action feeds the key counter the game has always read for it, so the game's
// code never learns of a change, and a recorded run holds counters, not keys.
//
// The mapping itself is plain data both backends read; binding and the settings file
// are in controls.cpp.
#pragma once

#include <array>
#include <string_view>

#include "app/keys.h"

enum class Action : int {
  WalkUpLeft,
  WalkDownLeft,
  WalkDownRight,
  WalkUpRight,
  Dodge,
  Act,  // attack on the floor, confirm in menus
  Skill1,
  Skill2,
  Skill3,
  Pause,  // back in menus
  Skip,   // skips a story event
};
constexpr int kActionCount = 11;

// Buttons by position, numbered as SDL's game controllers number them. Start always
// pauses and the D-pad and stick always walk and move cursors, so they are not here.
enum class PadButton : int {
  None = -1,
  South = 0,
  East = 1,
  West = 2,
  North = 3,
  Back = 4,
  Start = 6,
  LeftShoulder = 9,
  RightShoulder = 10,
};
constexpr int kPadButtonSlots = 11;  // buttons are 0..kPadButtonSlots-1

struct ActionInfo {
  const char* id;       // in the settings file: key.<id>, pad.<id>
  const char* label;    // catalogue key of its name on the Keys page
  int counter;          // the key counter it feeds
  PadButton defaultPad;  // None: walks, done by the stick and the D-pad
};

// In the order the Keys page lists them. Each action's default key is its counter.
constexpr ActionInfo kActions[kActionCount] = {
    {"walk_up_left", "keys.action.walk_up_left", Key::W, PadButton::None},
    {"walk_down_left", "keys.action.walk_down_left", Key::A, PadButton::None},
    {"walk_down_right", "keys.action.walk_down_right", Key::D, PadButton::None},
    {"walk_up_right", "keys.action.walk_up_right", Key::R, PadButton::None},
    {"dodge", "keys.action.dodge", Key::E, PadButton::West},
    {"act", "keys.action.act", Key::Enter, PadButton::South},
    {"skill1", "keys.action.skill1", Key::I, PadButton::LeftShoulder},
    {"skill2", "keys.action.skill2", Key::O, PadButton::North},
    {"skill3", "keys.action.skill3", Key::P, PadButton::RightShoulder},
    {"pause", "keys.action.pause", Key::Escape, PadButton::East},
    {"skip", "keys.action.skip", Key::Space, PadButton::Back},
};

constexpr const ActionInfo& InfoOf(Action a) { return kActions[static_cast<int>(a)]; }

// The key (its key number) and pad button of each action, indexed by Action.
struct Controls {
  std::array<int, kActionCount> key{};
  std::array<PadButton, kActionCount> pad{};
  constexpr bool operator==(const Controls&) const = default;
};

constexpr Controls DefaultControls() {
  Controls c;
  for (int i = 0; i < kActionCount; ++i) {
    c.key[i] = kActions[i].counter;
    c.pad[i] = kActions[i].defaultPad;
  }
  return c;
}

// The counter a physical key feeds, or -1 for none. A key no action has keeps its own
// counter (the arrows, Alt, ...), except an action's own counter, which only the keys
// bound to that action feed: after E is moved away from dodge, E dodges no more.
constexpr int CounterForKey(const Controls& c, int key) {
  if (key < 0 || key > 255) return -1;
  for (int i = 0; i < kActionCount; ++i) {
    if (c.key[i] == key) return kActions[i].counter;
  }
  for (const ActionInfo& a : kActions) {
    if (a.counter == key) return -1;
  }
  return key;
}

// The counter a pad button feeds, or -1 for none.
constexpr int CounterForPad(const Controls& c, int button) {
  if (button == static_cast<int>(PadButton::Start)) return Key::Escape;
  for (int i = 0; i < kActionCount; ++i) {
    if (static_cast<int>(c.pad[i]) == button && button >= 0) return kActions[i].counter;
  }
  return -1;
}

// --- binding, for the Keys page and the settings file (controls.cpp) ---

struct Preferences;

// Keys no action may take: Escape leaves every menu and the Keys page itself, the
// arrows move every cursor, Alt switches the window, F12 takes screenshots.
bool KeyReserved(int key);
// Puts the key on the action; an action that had it takes the action's old key in
// exchange. False, and nothing changes, for a reserved key and for pause, which stays
// on Escape so that no player can lock themselves in.
bool BindKey(Controls& controls, Action action, int key);
// The same for a pad button; the walks stay on the stick and the D-pad, and Start
// always pauses.
bool BindPad(Controls& controls, Action action, PadButton button);

// The settings file's name of a button ("South"), and back (any letter case); None
// for a name that is no bindable button.
const char* PadButtonId(PadButton button);
PadButton PadButtonById(std::string_view id);

// The controls the bindings in `prefs` describe over the defaults (names as
// Sys_KeyName gives them); a name no key has is said once on standard error and the
// default kept.
Controls ControlsFromPreferences(const Preferences& prefs);
// Writes only what differs from the defaults into prefs->bindings.
void StoreControls(const Controls& controls, Preferences* prefs);

// What a help text names for an action: its pad button's name when the pad was used
// last, else its key's; from the catalogues where a name is a word (the stick, pad buttons).
const char* BoundName(Action action);
const char* BoundKeyName(Action action);
const char* BoundPadName(Action action);
