// SDL_mixer, opened at run time on a thread of its own while the window comes up.
// Linked the usual way it would bring some thirty libraries (MIDI, tracker, MP3 and
// FLAC decoders and theirs) into every start, and loading them held up the first
// frame; the game's sounds are Ogg files and never need them.
#pragma once

#include <SDL_mixer.h>

namespace sdl_backend {

// The mixer operations the backend uses, as the library provides them.
struct MixerApi {
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_Volume) Volume;
};

// Begins opening the library in the background; later calls do nothing.
void StartLoadingMixer();
// The library's operations, once it is open (waits for it); null when it cannot be
// opened, and the game then runs silent. Main thread only.
const MixerApi* Mixer();

}  // namespace sdl_backend
