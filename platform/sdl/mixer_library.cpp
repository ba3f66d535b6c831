#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include <string>
#include <thread>

#include "app/warn.h"

namespace sdl_backend {
namespace {

// The name every SDL_mixer 2.x installs under; the headers we build with are 2.x too.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loading {
  std::thread thread;
  bool started = false;
  bool ok = false;
  std::string error;
  MixerApi api{};
  // A start that fails before the game asks for sound still ends cleanly.
  ~Loading() {
    if (thread.joinable()) thread.join();
  }
};

Loading& L() {
  static Loading loading;
  return loading;
}

template <typename F>
bool Find(void* library, const char* name, F& to) {
  to = reinterpret_cast<F>(dlsym(library, name));
  return to != nullptr;
}

void Load(Loading& l) {
  // Bound at once, so the first sound the game plays pays no lookups.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    l.error = why != nullptr ? why : kLibraryName;
    return;
  }
  MixerApi& a = l.api;
  l.ok = Find(library, "Mix_OpenAudio", a.OpenAudio) && Find(library, "Mix_CloseAudio", a.CloseAudio) &&
         Find(library, "Mix_QuerySpec", a.QuerySpec) && Find(library, "Mix_AllocateChannels", a.AllocateChannels) &&
         Find(library, "Mix_LoadWAV_RW", a.LoadWAV_RW) && Find(library, "Mix_FreeChunk", a.FreeChunk) &&
         Find(library, "Mix_PlayChannelTimed", a.PlayChannelTimed) &&
         Find(library, "Mix_HaltChannel", a.HaltChannel) && Find(library, "Mix_Playing", a.Playing) &&
         Find(library, "Mix_Volume", a.Volume);
  if (!l.ok) l.error = std::string(kLibraryName) + " lacks an operation the game uses";
  // Never closed: chunks may outlive a Sys_End, and opening it again would cost the same.
}

}  // namespace

void StartLoadingMixer() {
  Loading& l = L();
  if (l.started) return;
  l.started = true;
  l.thread = std::thread([&l] { Load(l); });
}

const MixerApi* Mixer() {
  Loading& l = L();
  if (!l.started) StartLoadingMixer();
  if (l.thread.joinable()) {
    l.thread.join();
    if (!l.ok) WarnText("error.sound.no_library", {l.error});
  }
  return l.ok ? &l.api : nullptr;
}

}  // namespace sdl_backend
