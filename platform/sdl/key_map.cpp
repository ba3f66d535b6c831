/*
 * Maps SDL scancodes to key numbers and names through one table whose entries each pair a scancode
 * with a key number and a name. Lookups by scancode go through an array built on first use;
 * lookups by name scan the table case-insensitively and also accept a raw key number of two or
 * more characters, decimal or with a 0x prefix. KeyTableBegin and KeyTableEnd expose the table
 * itself for iteration.
 */
#include "platform/sdl/key_map.h"

#include <array>
#include <cctype>
#include <charconv>

namespace sdl_backend {
namespace {

// Every key of a standard 105-key PC keyboard plus the Japanese and media keys
// that have a set-1 code.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, "Escape"},
    {SDL_SCANCODE_1, 0x02, "1"},
    {SDL_SCANCODE_2, 0x03, "2"},
    {SDL_SCANCODE_3, 0x04, "3"},
    {SDL_SCANCODE_4, 0x05, "4"},
    {SDL_SCANCODE_5, 0x06, "5"},
    {SDL_SCANCODE_6, 0x07, "6"},
    {SDL_SCANCODE_7, 0x08, "7"},
    {SDL_SCANCODE_8, 0x09, "8"},
    {SDL_SCANCODE_9, 0x0A, "9"},
    {SDL_SCANCODE_0, 0x0B, "0"},
    {SDL_SCANCODE_MINUS, 0x0C, "Minus"},
    {SDL_SCANCODE_EQUALS, 0x0D, "Equals"},
    {SDL_SCANCODE_BACKSPACE, 0x0E, "Backspace"},
    {SDL_SCANCODE_TAB, 0x0F, "Tab"},
    {SDL_SCANCODE_Q, 0x10, "Q"},
    {SDL_SCANCODE_W, 0x11, "W"},
    {SDL_SCANCODE_E, 0x12, "E"},
    {SDL_SCANCODE_R, 0x13, "R"},
    {SDL_SCANCODE_T, 0x14, "T"},
    {SDL_SCANCODE_Y, 0x15, "Y"},
    {SDL_SCANCODE_U, 0x16, "U"},
    {SDL_SCANCODE_I, 0x17, "I"},
    {SDL_SCANCODE_O, 0x18, "O"},
    {SDL_SCANCODE_P, 0x19, "P"},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, "LeftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, "RightBracket"},
    {SDL_SCANCODE_RETURN, 0x1C, "Enter"},
    {SDL_SCANCODE_LCTRL, 0x1D, "LeftControl"},
    {SDL_SCANCODE_A, 0x1E, "A"},
    {SDL_SCANCODE_S, 0x1F, "S"},
    {SDL_SCANCODE_D, 0x20, "D"},
    {SDL_SCANCODE_F, 0x21, "F"},
    {SDL_SCANCODE_G, 0x22, "G"},
    {SDL_SCANCODE_H, 0x23, "H"},
    {SDL_SCANCODE_J, 0x24, "J"},
    {SDL_SCANCODE_K, 0x25, "K"},
    {SDL_SCANCODE_L, 0x26, "L"},
    {SDL_SCANCODE_SEMICOLON, 0x27, "Semicolon"},
    {SDL_SCANCODE_APOSTROPHE, 0x28, "Apostrophe"},
    {SDL_SCANCODE_GRAVE, 0x29, "Grave"},
    {SDL_SCANCODE_LSHIFT, 0x2A, "LeftShift"},
    {SDL_SCANCODE_BACKSLASH, 0x2B, "Backslash"},
    {SDL_SCANCODE_Z, 0x2C, "Z"},
    {SDL_SCANCODE_X, 0x2D, "X"},
    {SDL_SCANCODE_C, 0x2E, "C"},
    {SDL_SCANCODE_V, 0x2F, "V"},
    {SDL_SCANCODE_B, 0x30, "B"},
    {SDL_SCANCODE_N, 0x31, "N"},
    {SDL_SCANCODE_M, 0x32, "M"},
    {SDL_SCANCODE_COMMA, 0x33, "Comma"},
    {SDL_SCANCODE_PERIOD, 0x34, "Period"},
    {SDL_SCANCODE_SLASH, 0x35, "Slash"},
    {SDL_SCANCODE_RSHIFT, 0x36, "RightShift"},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, "KeypadMultiply"},
    {SDL_SCANCODE_LALT, 0x38, "LeftAlt"},
    {SDL_SCANCODE_SPACE, 0x39, "Space"},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, "CapsLock"},
    {SDL_SCANCODE_F1, 0x3B, "F1"},
    {SDL_SCANCODE_F2, 0x3C, "F2"},
    {SDL_SCANCODE_F3, 0x3D, "F3"},
    {SDL_SCANCODE_F4, 0x3E, "F4"},
    {SDL_SCANCODE_F5, 0x3F, "F5"},
    {SDL_SCANCODE_F6, 0x40, "F6"},
    {SDL_SCANCODE_F7, 0x41, "F7"},
    {SDL_SCANCODE_F8, 0x42, "F8"},
    {SDL_SCANCODE_F9, 0x43, "F9"},
    {SDL_SCANCODE_F10, 0x44, "F10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, "NumLock"},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, "ScrollLock"},
    {SDL_SCANCODE_KP_7, 0x47, "Keypad7"},
    {SDL_SCANCODE_KP_8, 0x48, "Keypad8"},
    {SDL_SCANCODE_KP_9, 0x49, "Keypad9"},
    {SDL_SCANCODE_KP_MINUS, 0x4A, "KeypadMinus"},
    {SDL_SCANCODE_KP_4, 0x4B, "Keypad4"},
    {SDL_SCANCODE_KP_5, 0x4C, "Keypad5"},
    {SDL_SCANCODE_KP_6, 0x4D, "Keypad6"},
    {SDL_SCANCODE_KP_PLUS, 0x4E, "KeypadPlus"},
    {SDL_SCANCODE_KP_1, 0x4F, "Keypad1"},
    {SDL_SCANCODE_KP_2, 0x50, "Keypad2"},
    {SDL_SCANCODE_KP_3, 0x51, "Keypad3"},
    {SDL_SCANCODE_KP_0, 0x52, "Keypad0"},
    {SDL_SCANCODE_KP_PERIOD, 0x53, "KeypadPeriod"},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, "NonUsBackslash"},
    {SDL_SCANCODE_F11, 0x57, "F11"},
    {SDL_SCANCODE_F12, 0x58, "F12"},
    {SDL_SCANCODE_F13, 0x64, "F13"},
    {SDL_SCANCODE_F14, 0x65, "F14"},
    {SDL_SCANCODE_F15, 0x66, "F15"},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70, "Kana"},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73, "Ro"},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79, "Convert"},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B, "NoConvert"},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D, "Yen"},
    {SDL_SCANCODE_KP_EQUALS, 0x8D, "KeypadEquals"},
    {SDL_SCANCODE_AUDIOPREV, 0x90, "PrevTrack"},
    {SDL_SCANCODE_AUDIONEXT, 0x99, "NextTrack"},
    {SDL_SCANCODE_KP_ENTER, 0x9C, "KeypadEnter"},
    {SDL_SCANCODE_RCTRL, 0x9D, "RightControl"},
    {SDL_SCANCODE_AUDIOMUTE, 0xA0, "Mute"},
    {SDL_SCANCODE_CALCULATOR, 0xA1, "Calculator"},
    {SDL_SCANCODE_AUDIOPLAY, 0xA2, "PlayPause"},
    {SDL_SCANCODE_AUDIOSTOP, 0xA4, "MediaStop"},
    {SDL_SCANCODE_VOLUMEDOWN, 0xAE, "VolumeDown"},
    {SDL_SCANCODE_VOLUMEUP, 0xB0, "VolumeUp"},
    {SDL_SCANCODE_AC_HOME, 0xB2, "WebHome"},
    {SDL_SCANCODE_KP_COMMA, 0xB3, "KeypadComma"},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5, "KeypadDivide"},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7, "PrintScreen"},
    {SDL_SCANCODE_RALT, 0xB8, "RightAlt"},
    {SDL_SCANCODE_PAUSE, 0xC5, "Pause"},
    {SDL_SCANCODE_HOME, 0xC7, "Home"},
    {SDL_SCANCODE_UP, 0xC8, "Up"},
    {SDL_SCANCODE_PAGEUP, 0xC9, "PageUp"},
    {SDL_SCANCODE_LEFT, 0xCB, "Left"},
    {SDL_SCANCODE_RIGHT, 0xCD, "Right"},
    {SDL_SCANCODE_END, 0xCF, "End"},
    {SDL_SCANCODE_DOWN, 0xD0, "Down"},
    {SDL_SCANCODE_PAGEDOWN, 0xD1, "PageDown"},
    {SDL_SCANCODE_INSERT, 0xD2, "Insert"},
    {SDL_SCANCODE_DELETE, 0xD3, "Delete"},
    {SDL_SCANCODE_LGUI, 0xDB, "LeftWindows"},
    {SDL_SCANCODE_RGUI, 0xDC, "RightWindows"},
    {SDL_SCANCODE_APPLICATION, 0xDD, "Apps"},
    {SDL_SCANCODE_POWER, 0xDE, "Power"},
    {SDL_SCANCODE_SLEEP, 0xDF, "Sleep"},
    {SDL_SCANCODE_AC_SEARCH, 0xE5, "WebSearch"},
    {SDL_SCANCODE_AC_BOOKMARKS, 0xE6, "WebFavorites"},
    {SDL_SCANCODE_AC_REFRESH, 0xE7, "WebRefresh"},
    {SDL_SCANCODE_AC_STOP, 0xE8, "WebStop"},
    {SDL_SCANCODE_AC_FORWARD, 0xE9, "WebForward"},
    {SDL_SCANCODE_AC_BACK, 0xEA, "WebBack"},
    {SDL_SCANCODE_COMPUTER, 0xEB, "MyComputer"},
    {SDL_SCANCODE_MAIL, 0xEC, "Mail"},
    {SDL_SCANCODE_MEDIASELECT, 0xED, "MediaSelect"},
};

// Direct index from scancode, built once from the table above.
const std::array<int, SDL_NUM_SCANCODES>& ByScancode() {
  // A function-local static, so the first call builds it and later calls reuse it; every scancode
  // without an entry maps to -1.
  static const std::array<int, SDL_NUM_SCANCODES> table = [] {
    std::array<int, SDL_NUM_SCANCODES> t;
    t.fill(-1);
    // Indexing by scancode makes KeyNumberFor a single array read, at the cost of one int for
    // every SDL scancode.
    for (const KeyEntry& e : kKeys) t[e.scancode] = e.key;
    return t;
  }();
  return table;
}

}  // namespace

// Lengths must match first, so "esc" never matches "Escape"; bytes are compared after tolower, so
// ASCII letters match in either case. The cast to unsigned char keeps bytes above 127 out of the
// negative values tolower does not accept.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

int KeyNumberFor(SDL_Scancode scancode) {
  // Scancodes outside the array are refused before indexing; inside it, one with no entry gives
  // -1, so callers see -1 in both cases.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return -1;
  return ByScancode()[scancode];
}

// The table is searched in order and the first case-insensitive match wins, so "escape" and
// "ESCAPE" both give Escape's number.
std::optional<int> KeyNumberByName(std::string_view name) {
  for (const KeyEntry& e : kKeys) {
    if (SameName(name, e.name)) return e.key;
  }
  // Single digits are key names ("1"), so only longer numbers are raw key numbers.
  if (name.size() < 2) return std::nullopt;
  int base = 10;
  // The prefix switches to base 16 only when something follows it: "0x" alone has size 2 and is
  // parsed in base 10, where from_chars stops at the x and the name is refused.
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    name.remove_prefix(2);
    base = 16;
  }
  int value = -1;
  // from_chars must use up the whole rest: "12a" stops at the a and is refused, and a number too
  // big for int fails with an error code.
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value, base);
  // Only 0 to 255 are key numbers: "256" and "0x100" are refused, "-5" parses but is negative,
  // "0xff" gives 255 and "07" gives 7 in base 10.
  if (ec != std::errc() || end != name.data() + name.size() || value < 0 || value > 255) return std::nullopt;
  return value;
}

// The first entry and one past the last, for loops over every key; the table is constant, so both
// stay valid for the whole run.
const KeyEntry* KeyTableBegin() { return std::begin(kKeys); }
const KeyEntry* KeyTableEnd() { return std::end(kKeys); }

}  // namespace sdl_backend
