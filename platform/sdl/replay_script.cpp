/*
 * Parses a tiva-replay script into a Script of frame-tagged events plus the optional seed,
 * language, settings and resume headers. Each line loses everything from '#' on, and is then
 * either a header, handed to ParseHeader, or a frame number followed by an action. A tap becomes
 * two events, a down and an up one frame later. Once every line is read, the events are sorted by
 * frame and lastFrame is settled. A script whose screenshot falls after that frame is refused. The
 * first bad line stops the parse, and `error` gets its line number and reason.
 */
#include "platform/sdl/replay_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "app/text.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/pad_map.h"

namespace replay {
namespace {

std::optional<int> AxisValue(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The empty check refuses an absent y, which stays empty when a stick line has only one number.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < -32768 || value > 32767) {
    return std::nullopt;
  }
  return value;
}

// Exactly `out.size()` words of one or two hex digits each.
template <size_t N>
bool ParseHexBytes(const std::vector<std::string>& values, std::array<uint8_t, N>& out) {
  // Stops at the first bad word; a wrong number of words fails before any is read.
  bool good = values.size() == N;
  for (size_t i = 0; good && i < N; ++i) {
    const std::string& text = values[i];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out[i], 16);
    // from_chars in base 16 takes no sign and no "0x", and a value over ff is out of range for
    // uint8_t. The length check also refuses "0ff", which would fit.
    good = text.size() <= 2 && ec == std::errc() && end == text.data() + text.size();
  }
  return good;
}

// "seed N", "settings B0 .. B7", "continue B0 .. B123" (hex bytes) or "lang CODE"; an
// error message, or empty.
std::string ParseHeader(const std::string& name, std::istream& words, Script& script) {
  std::vector<std::string> values;
  // Every remaining word is taken, and each header then checks the count it needs.
  for (std::string word; words >> word;) values.push_back(word);
  if (name == "lang") {
    if (script.language) return "lang given twice";
    if (values.size() != 1 || !IsLanguageCode(values[0])) return "lang needs a language code such as ja or en";
    script.language = values[0];
    return {};
  }
  if (name == "seed") {
    if (script.seed) return "seed given twice";
    uint32_t seed = 0;
    // With no value the text is empty, and from_chars fails on it.
    const std::string& text = values.empty() ? std::string() : values[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // 0 is refused here as it is for --seed.
    if (values.size() != 1 || ec != std::errc() || end != text.data() + text.size() || seed == 0) {
      return "seed needs one number from 1 to 4294967295";
    }
    script.seed = seed;
    return {};
  }
  if (name == "continue") {
    if (script.resume) return "continue given twice";
    std::array<uint8_t, kResumeRecordSize> bytes{};
    if (!ParseHexBytes(values, bytes)) return "continue needs the 124 bytes of a progress record in hex";
    script.resume = bytes;
    return {};
  }
  // Only "settings" gets this far, since Parse sends just these four names here.
  if (script.settings) return "settings given twice";
  std::array<uint8_t, 8> bytes{};
  if (!ParseHexBytes(values, bytes)) {
    return "settings needs the 8 bytes of Save/system.dat in hex, such as 32 00 00 00 01 00 00 00";
  }
  script.settings = bytes;
  return {};
}

}  // namespace

std::optional<Script> Parse(std::istream& in, std::string* error) {
  Script script;
  std::string line;
  int lineNumber = 0;
  bool explicitEnd = false;
  auto fail = [&](const std::string& why) -> std::optional<Script> {
    if (error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    // A '#' anywhere cuts the line, so a shot's file name cannot contain one.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText, verb;
    // Blank and comment-only lines are skipped.
    if (!(words >> frameText)) continue;
    if (frameText == "seed" || frameText == "settings" || frameText == "continue" || frameText == "lang") {
      if (const std::string why = ParseHeader(frameText, words, script); !why.empty()) return fail(why);
      continue;
    }
    int frame = -1;
    auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
    // "+5" and "5x" fail the end check, and "-1" parses but is refused as negative.
    if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 0) {
      return fail("a frame number must come first, not \"" + frameText + "\"");
    }
    if (frame > kLastReachableFrame) {
      return fail("frame " + frameText + " is beyond the last frame a run can reach (" +
                  std::to_string(kLastReachableFrame) + ")");
    }
    if (!(words >> verb)) return fail("nothing to do at frame " + frameText);
    const bool pad = verb == "pad";
    if (pad && !(words >> verb)) return fail("pad needs down, up, tap or stick");
    std::string argument, second;
    // May stay empty; each action checks for its own argument.
    words >> argument;
    if (pad && verb == "stick") words >> second;
    std::string extra;
    // Any word past those an action takes fails, as in "10 tap Enter now".
    if (words >> extra) return fail("unexpected \"" + extra + "\"");

    if (pad && verb == "stick") {
      const auto x = AxisValue(argument), y = AxisValue(second);
      if (!x || !y) return fail("stick needs x and y from -32768 to 32767");
      // Stick events carry no key; -1 marks that.
      Event e{frame, Event::Kind::Stick, -1, {}};
      e.x = *x;
      e.y = *y;
      script.events.push_back(e);
    } else if (verb == "down" || verb == "up" || verb == "tap") {
      std::optional<int> key;
      if (pad) {
        // A controller button is stored in the same `key` field as a key number.
        if (const auto button = sdl_backend::PadButtonByName(argument)) key = *button;
      } else {
        key = sdl_backend::KeyNumberByName(argument);
      }
      if (!key) return fail(std::string(pad ? "unknown pad button" : "unknown key") + " \"" + argument + "\"");
      const Event::Kind down = pad ? Event::Kind::PadDown : Event::Kind::Down;
      const Event::Kind up = pad ? Event::Kind::PadUp : Event::Kind::Up;
      if (verb == "up") {
        script.events.push_back({frame, up, *key, {}});
      } else {
        // "10 tap A" gives down at 10 and up at 11; a tap at the last frame named without an end
        // line pushes lastFrame one further.
        script.events.push_back({frame, down, *key, {}});
        // A tap is down for exactly one frame.
        if (verb == "tap") script.events.push_back({frame + 1, up, *key, {}});
      }
    } else if (pad) {
      // pad takes only down, up, tap and stick; "pad shot" and the like land here.
      return fail("unknown pad action \"" + verb + "\"");
    } else if (verb == "shot") {
      if (argument.empty()) return fail("shot needs a file name");
      script.events.push_back({frame, Event::Kind::Shot, -1, argument});
    } else if (verb == "focus") {
      if (argument != "lost") return fail("focus needs \"lost\"");
      script.events.push_back({frame, Event::Kind::FocusLost, -1, {}});
    } else if (verb == "end") {
      if (!argument.empty()) return fail("unexpected \"" + argument + "\"");
      script.events.push_back({frame, Event::Kind::End, -1, {}});
      explicitEnd = true;
    } else {
      return fail("unknown action \"" + verb + "\"");
    }
  }
  // A stable sort keeps file order within a frame, so "5 down A" written before "5 up A" leaves A
  // up after frame 5.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  script.lastFrame = 0;
  for (const Event& e : script.events) {
    // Sorted, the earliest end wins when there are several. With events at 3 and 7 and "5 end",
    // lastFrame is 5.
    if (explicitEnd && e.kind == Event::Kind::End) {
      script.lastFrame = e.frame;
      break;
    }
    // Without an end line this is the last frame named, and 0 for a script with no events.
    script.lastFrame = std::max(script.lastFrame, e.frame);
  }
  // Nothing may be scheduled after the end.
  for (const Event& e : script.events) {
    // Only shots are refused past the end; key, pad and focus events there are never applied,
    // since the run stops at lastFrame.
    if (e.frame > script.lastFrame && e.kind == Event::Kind::Shot) {
      if (error != nullptr) *error = "shot at frame " + std::to_string(e.frame) + " comes after the end";
      return std::nullopt;
    }
  }
  return script;
}

}  // namespace replay
