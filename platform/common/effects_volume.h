// How loud a sound plays given the player's effects volume: music is the player's
// music volume alone (the game sets it), everything else is scaled once more here, so
// every effect and the typing of the dialogue box follow one setting without the game
// code knowing of it.
#pragma once

#include <string_view>

namespace effects_volume {

// Music is what lies in the music folder; it is never scaled by the effects volume.
constexpr bool IsMusicPath(std::string_view path) { return path.substr(0, 11) == "Sounds/BGM/"; }

// volume 0..255 as the game set it, percent 0..100: the volume the mixer gets, 0..255.
constexpr int Audible(int volume, bool music, int percent) {
  return music ? volume : volume * percent / 100;
}

}  // namespace effects_volume
