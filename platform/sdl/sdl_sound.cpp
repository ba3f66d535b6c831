// Sounds over SDL_mixer: every handle plays on a mixer channel of its own choosing,
// and the channel remembers which handle started it so that a stale answer can
// never come from a sound that took the channel over.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/platform.h"
#include "platform/common/asset_files.h"
#include "platform/common/effects_volume.h"
#include "platform/sdl/load_reports.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/sound_files.h"

namespace sdl_backend {

// Plays sound resources through SDL_mixer, keyed by integer handles kept in the shared state's
// handle table. OpenAudio must succeed first, since Snd_Load refuses to load while audio is
// closed. Each Sound points to a SoundData shared by its duplicates, which Decode turns into one
// mixer chunk and then drops the encoded bytes. Snd_Play takes a channel and records the handle in
// channelOwner, and Audible, OwnsChannel and the volume setters check that table before touching
// the channel. The SoundData destructor frees its chunk only while audio is still open.
SoundData::~SoundData() {
  if (chunk != nullptr && S().audioOpen) Mixer()->FreeChunk(chunk);
}

namespace {

// Starting channel count. StartChannel doubles it whenever every channel is busy.
constexpr int kInitialChannels = 32;

// Without any sound server or device, asking ALSA first only prints errors.
bool MayHaveAudioDevice() {
  // With the error_code overloads, a filesystem error makes exists report false instead of
  // throwing.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr) return false;
  const std::string dir(runtime);
  return std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec);
}

// Opens 44100 Hz, native 16-bit, stereo with a 1024-frame buffer. If the mixer fails, the audio
// subsystem is quit so that the dummy-driver retry starts from a closed subsystem.
bool TryOpen(const MixerApi& mix) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

bool OwnsChannel(int handle, const Sound& s) {
  const auto& owners = S().channelOwner;
  // Rejects channel -1 (never played) and any index past the table, which CloseAudio empties.
  return s.channel >= 0 && s.channel < static_cast<int>(owners.size()) && owners[s.channel] == handle;
}

int MixerVolume(const Sound& sound) {
  // Scales the 0..255 level to the mixer's 0..MIX_MAX_VOLUME range. For example, 128 gives
  // 128*128/255 = 64.
  return effects_volume::Audible(sound.volume, sound.music, S().effectsPercent) * MIX_MAX_VOLUME / 255;
}

bool Audible(int handle, const Sound& s) {
  if (!s.playing) return false;
  // On the virtual clock the mixer runs ahead in real time; the clock decides.
  if (S().options.virtualClock) return s.looping || NowMs() < s.startMs + s.data->lengthMs;
  return OwnsChannel(handle, s) && Mixer()->Playing(s.channel) != 0;
}

int StartChannel(Mix_Chunk* chunk, bool loop) {
  const MixerApi& mix = *Mixer();
  // Channel -1 picks any free channel, loops -1 repeats forever and 0 plays once, and ticks -1
  // sets no time limit.
  int channel = mix.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  if (channel < 0) {
    // Every channel is busy: more channels rather than cutting a sound short.
    const int count = mix.AllocateChannels(-1);
    mix.AllocateChannels(count * 2);
    S().channelOwner.resize(static_cast<size_t>(count) * 2, -1);
    channel = mix.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  }
  return channel;
}

}  // namespace

bool Decode(SoundData& data) {
  // Both outcomes are cached, so each SoundData is decoded at most once.
  if (data.chunk != nullptr) return true;
  if (data.failed) return false;
  LoadFailure failure;
  std::optional<std::vector<uint8_t>> decoded;
  if (data.ogg) decoded = OggToWav(data.encoded, &failure);
  // Null only when the Ogg conversion failed, which leaves the failure that OggToWav filled in.
  const std::vector<uint8_t>* wav = data.ogg ? (decoded ? &*decoded : nullptr) : &data.encoded;
  if (wav != nullptr) {
    // The buffer is only wrapped, so it must still be alive here. It is released only at the swap
    // below.
    SDL_RWops* rw = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
    data.chunk = rw != nullptr ? Mixer()->LoadWAV_RW(rw, 1) : nullptr;
    if (data.chunk == nullptr) failure = LoadFailure{LoadProblem::DamagedSound, SDL_GetError()};
  }
  data.failed = data.chunk == nullptr;
  if (data.failed) ReportUnloadable(data.path, failure);
  // Swapping with an empty vector releases the capacity, which clear would keep. This happens on
  // failure too, which is why the failed flag blocks any retry.
  std::vector<uint8_t>().swap(data.encoded);
  if (data.chunk != nullptr) {
    // For example, an alen of 176400 bytes at 4 bytes per frame is 44100 frames, which is 1000 ms
    // at 44100 Hz.
    const long long frames = data.chunk->alen / S().audioBytesPerFrame;
    const int decodedMs = static_cast<int>(frames * 1000 / S().audioFrequency);
    // The header's length serves the virtual clock from the start; keep it.
    if (data.lengthMs == 0) data.lengthMs = decodedMs;
  }
  return data.chunk != nullptr;
}

bool OpenAudio() {
  State& s = S();
  s.audioOpen = false;
  const MixerApi* mixer = Mixer();
  if (mixer == nullptr) return false;
  const MixerApi& mix = *mixer;
  // A driver the user set is tried even when no device is detected.
  const bool userChose = std::getenv("SDL_AUDIODRIVER") != nullptr;
  bool ok = false;
  if (!s.options.offscreen && (userChose || MayHaveAudioDevice())) ok = TryOpen(mix);
  if (!ok) {
    // Silent, but on the same timeline: the dummy driver mixes in real time.
    // Above the environment's choice too: that choice has just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = TryOpen(mix);
  }
  s.audioOpen = ok;
  if (!ok) return false;
  const char* driver = SDL_GetCurrentAudioDriver();
  s.audioDummy = driver != nullptr && std::strcmp(driver, "dummy") == 0;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  mix.QuerySpec(&frequency, &format, &channels);
  s.audioFrequency = frequency > 0 ? frequency : 44100;
  // For example, stereo 16-bit is 2*16/8 = 4. The floor of 1 keeps Decode from dividing by zero.
  s.audioBytesPerFrame = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  mix.AllocateChannels(kInitialChannels);
  // -1 marks a channel that no handle owns.
  s.channelOwner.assign(kInitialChannels, -1);
  return true;
}

void CloseAudio() {
  State& s = S();
  if (!s.audioOpen) return;
  Mixer()->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audioOpen = false;
  s.audioDummy = false;
  // With the table empty, OwnsChannel is false for every sound until audio reopens.
  s.channelOwner.clear();
}

void StopAllSounds() {
  if (S().audioOpen) Mixer()->HaltChannel(-1);
  // Resetting the owners makes Audible report false for every sound on the real clock.
  std::fill(S().channelOwner.begin(), S().channelOwner.end(), -1);
}

void HaltOwnChannel(int handle, const Sound& sound) {
  if (!OwnsChannel(handle, sound)) return;
  Mixer()->HaltChannel(sound.channel);
  // Releasing ownership keeps a later volume change from reaching whatever plays there next.
  S().channelOwner[sound.channel] = -1;
}

int LiveSoundHandles() { return CountHandles<Sound>(); }

}  // namespace sdl_backend

using namespace sdl_backend;

int Snd_Load(const char* path, int, int) {
  State& s = S();
  if (!s.audioOpen || path == nullptr) return -1;
  asset_files::ReadError error;
  auto bytes = asset_files::Read(path, &error);
  if (!bytes) {
    ReportUnloadable(path, error);
    return -1;
  }
  LoadFailure failure;
  const auto header = ReadSoundHeader(*bytes, &failure);
  if (!header) {
    ReportUnloadable(path, failure);
    return -1;
  }
  auto data = std::make_shared<SoundData>();
  data->path = path;
  data->ogg = header->kind == SoundKind::Ogg;
  // A WAV file's length is taken from its decoded samples, as it always was.
  data->lengthMs = data->ogg ? header->lengthMs : 0;
  data->encoded = std::move(*bytes);
  // Ogg files wait for their first play: the title's nine tracks would hold up its
  // first frame.
  if (!data->ogg && !Decode(*data)) return -1;
  Sound sound{std::move(data)};
  sound.music = effects_volume::IsMusicPath(path);
  return s.handles.Add(std::move(sound));
}

int Snd_Duplicate(int sound, int) {
  const Sound* s = Get<Sound>(sound);
  if (s == nullptr) return -1;
  // Shares the decoded data, but the copy starts with no channel, the default volume and not
  // playing.
  Sound copy{s->data};
  copy.music = s->music;
  return S().handles.Add(std::move(copy));
}

int Snd_Play(int sound, int type, int fromStart) {
  Sound* s = Get<Sound>(sound);
  if (s == nullptr) return -1;
  // Type 3 loops. Every other type plays once.
  const bool loop = type == 3;
  // Without fromStart, a sound that is still audible is left running. Otherwise it restarts.
  if (fromStart == 0 && Audible(sound, *s)) return 0;
  // Halting first keeps a restart from playing the sound twice on two channels.
  HaltOwnChannel(sound, *s);
  if (!Decode(*s->data)) return -1;
  const int channel = StartChannel(s->data->chunk, loop);
  if (channel < 0) return -1;
  Mixer()->Volume(channel, MixerVolume(*s));
  // Overwriting the slot takes ownership from whichever handle held this channel before.
  S().channelOwner[channel] = sound;
  s->channel = channel;
  s->playing = true;
  s->looping = loop;
  s->startMs = NowMs();
  return 0;
}

int Snd_Stop(int sound) {
  Sound* s = Get<Sound>(sound);
  if (s == nullptr) return -1;
  HaltOwnChannel(sound, *s);
  s->playing = false;
  return 0;
}

int Snd_IsPlaying(int sound) {
  const Sound* s = Get<Sound>(sound);
  return s != nullptr && Audible(sound, *s) ? 1 : 0;
}

int Snd_SetVolume(int volume, int sound) {
  Sound* s = Get<Sound>(sound);
  if (s == nullptr) return -1;
  s->volume = std::clamp(volume, 0, 255);
  // Without a channel the level is only stored, and MixerVolume applies it at the next play.
  if (OwnsChannel(sound, *s)) Mixer()->Volume(s->channel, MixerVolume(*s));
  return 0;
}

void Snd_SetEffectsVolume(int percent) {
  State& s = S();
  s.effectsPercent = std::clamp(percent, 0, 100);
  // Only sounds holding a channel are updated now. The others pick up the new percent when they
  // next play.
  s.handles.ForEach([](int handle, Resource& r) {
    if (const Sound* sound = std::get_if<Sound>(&r); sound != nullptr && OwnsChannel(handle, *sound)) {
      Mixer()->Volume(sound->channel, MixerVolume(*sound));
    }
  });
}

int Snd_FreeAll(int) {
  State& s = S();
  s.handles.ForEach([](int handle, Resource& r) {
    // Halts and releases each owned channel before its handle is removed. RemoveIf then drops only
    // Sound resources.
    if (const Sound* sound = std::get_if<Sound>(&r)) HaltOwnChannel(handle, *sound);
  });
  s.handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Sound>(r); });
  return 0;
}
