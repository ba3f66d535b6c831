#include "platform/sdl/replay_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/sdl/key_map.h"

namespace replay {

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
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText, verb;
    if (!(words >> frameText)) continue;
    int frame = -1;
    auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
    if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 0) {
      return fail("a frame number must come first, not \"" + frameText + "\"");
    }
    if (frame > kLastReachableFrame) {
      return fail("frame " + frameText + " is beyond the last frame a run can reach (" +
                  std::to_string(kLastReachableFrame) + ")");
    }
    if (!(words >> verb)) return fail("nothing to do at frame " + frameText);
    std::string argument;
    words >> argument;
    std::string extra;
    if (words >> extra) return fail("unexpected \"" + extra + "\"");

    if (verb == "down" || verb == "up" || verb == "tap") {
      const auto key = sdl_backend::KeyNumberByName(argument);
      if (!key) return fail("unknown key \"" + argument + "\"");
      if (verb == "up") {
        script.events.push_back({frame, Event::Kind::Up, *key, {}});
      } else {
        script.events.push_back({frame, Event::Kind::Down, *key, {}});
        // A tap is down for exactly one frame.
        if (verb == "tap") script.events.push_back({frame + 1, Event::Kind::Up, *key, {}});
      }
    } else if (verb == "shot") {
      if (argument.empty()) return fail("shot needs a file name");
      script.events.push_back({frame, Event::Kind::Shot, -1, argument});
    } else if (verb == "end") {
      if (!argument.empty()) return fail("unexpected \"" + argument + "\"");
      script.events.push_back({frame, Event::Kind::End, -1, {}});
      explicitEnd = true;
    } else {
      return fail("unknown action \"" + verb + "\"");
    }
  }
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  script.lastFrame = 0;
  for (const Event& e : script.events) {
    if (explicitEnd && e.kind == Event::Kind::End) {
      script.lastFrame = e.frame;
      break;
    }
    script.lastFrame = std::max(script.lastFrame, e.frame);
  }
  // Nothing may be scheduled after the end.
  for (const Event& e : script.events) {
    if (e.frame > script.lastFrame && e.kind == Event::Kind::Shot) {
      if (error != nullptr) *error = "shot at frame " + std::to_string(e.frame) + " comes after the end";
      return std::nullopt;
    }
  }
  return script;
}

}  // namespace replay
