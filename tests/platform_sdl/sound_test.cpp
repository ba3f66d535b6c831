// Sounds: once and looping, restart, volume, duplicates, and the audible timeline
// both on the virtual clock and in real time on the silent driver.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

class VirtualClockSoundTest : public SdlTest {
 protected:
  void SetUp() override {
    options.virtualClock = true;
    SdlTest::SetUp();
    sdl_backend::SetVirtualNowMs(1000);
    WriteWav("quarter.wav", 250);
    sound = Snd_Load("quarter.wav", 3, -1);
    ASSERT_GE(sound, 0);
  }
  void At(int ms) { sdl_backend::SetVirtualNowMs(1000 + ms); }
  int sound = -1;
};

// The volume of the mixer channel playing right now (there is one).
int PlayingChannelVolume() {
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
    if (Mix_Playing(ch) != 0) return Mix_Volume(ch, -1);
  }
  return -1;
}

TEST_F(VirtualClockSoundTest, OnceEndsAfterItsLengthAndLoopsGoOn) {
  EXPECT_TRUE(sdl_backend::AudioIsDummy());
  EXPECT_EQ(Snd_IsPlaying(sound), 0);
  ASSERT_EQ(Snd_Play(sound, 1, 1), 0);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  At(240);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  At(260);
  EXPECT_EQ(Snd_IsPlaying(sound), 0);

  Snd_Play(sound, 3, 1);
  At(10000);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  Snd_Stop(sound);
  EXPECT_EQ(Snd_IsPlaying(sound), 0);
}

TEST_F(VirtualClockSoundTest, PlayingFromTheStartRestartsTheTimeline) {
  Snd_Play(sound, 1, 1);
  At(200);
  Snd_Play(sound, 1, 1);
  At(400);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  At(460);
  EXPECT_EQ(Snd_IsPlaying(sound), 0);
  // Without "from the start" a sound still playing carries on from where it is.
  At(1000);
  Snd_Play(sound, 1, 1);
  At(1200);
  Snd_Play(sound, 1, 0);
  At(1260);
  EXPECT_EQ(Snd_IsPlaying(sound), 0);
}

TEST_F(VirtualClockSoundTest, VolumeIsKeptUntilChanged) {
  Snd_SetVolume(127, sound);
  Snd_Play(sound, 3, 1);
  EXPECT_EQ(PlayingChannelVolume(), 127 * MIX_MAX_VOLUME / 255);
  Snd_Stop(sound);
  Snd_Play(sound, 3, 1);
  EXPECT_EQ(PlayingChannelVolume(), 127 * MIX_MAX_VOLUME / 255);
  Snd_SetVolume(300, sound);  // clamped, and applied to the playing sound at once
  EXPECT_EQ(PlayingChannelVolume(), MIX_MAX_VOLUME);
  Snd_SetVolume(-5, sound);
  EXPECT_EQ(PlayingChannelVolume(), 0);
}

TEST_F(VirtualClockSoundTest, DuplicatesShareDataButPlayOnTheirOwn) {
  const int copy = Snd_Duplicate(sound, 3);
  ASSERT_GE(copy, 0);
  ASSERT_NE(copy, sound);
  Snd_Play(sound, 1, 1);
  At(100);
  Snd_Play(copy, 1, 1);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  EXPECT_EQ(Snd_IsPlaying(copy), 1);
  Snd_Stop(sound);
  EXPECT_EQ(Snd_IsPlaying(copy), 1);
  // Releasing the original leaves the copy's data alone.
  Gfx_FreeImage(sound, 0);
  At(300);
  EXPECT_EQ(Snd_IsPlaying(copy), 1);
  At(360);
  EXPECT_EQ(Snd_IsPlaying(copy), 0);
  EXPECT_EQ(Snd_Play(copy, 1, 1), 0);
  Snd_FreeAll(0);
  EXPECT_EQ(Snd_IsPlaying(copy), 0);
  EXPECT_EQ(sdl_backend::LiveSoundHandles(), 0);
}

TEST_F(VirtualClockSoundTest, ManySimultaneousSoundsAllPlay) {
  std::vector<int> copies;
  for (int i = 0; i < 80; ++i) copies.push_back(Snd_Duplicate(sound, 3));
  for (int copy : copies) EXPECT_EQ(Snd_Play(copy, 3, 1), 0);
  for (int copy : copies) EXPECT_EQ(Snd_IsPlaying(copy), 1);
  // The virtual clock alone would call them playing: the mixer must really have a
  // channel for each.
  EXPECT_EQ(Mix_Playing(-1), 80);
}

TEST_F(VirtualClockSoundTest, OggSoundsPlayForTheirLengthAndBrokenOnesDoNoHarm) {
  WriteOgg("tone.ogg", 300);
  const int ogg = Snd_Load("tone.ogg", 3, -1);
  ASSERT_GE(ogg, 0);
  const int copy = Snd_Duplicate(ogg, 3);
  for (int handle : {ogg, copy}) {
    SCOPED_TRACE(handle);
    At(0);
    ASSERT_EQ(Snd_Play(handle, 1, 1), 0);
    At(290);
    EXPECT_EQ(Snd_IsPlaying(handle), 1);
    At(310);
    EXPECT_EQ(Snd_IsPlaying(handle), 0);
  }
  // Cut short inside its first page of sound, after the two header pages: it loads,
  // then fails to play, and nothing breaks.
  std::ifstream in("tone.ogg", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t setupPage = bytes.find("OggS", 1);
  const size_t soundPage = bytes.find("OggS", setupPage + 1);
  ASSERT_NE(soundPage, std::string::npos);
  WriteBytes("cut.ogg", bytes.substr(0, soundPage + 30));
  const int cut = Snd_Load("cut.ogg", 3, -1);
  ASSERT_GE(cut, 0);
  EXPECT_EQ(Snd_Play(cut, 1, 1), -1);
  EXPECT_EQ(Snd_Play(cut, 3, 1), -1);
  EXPECT_EQ(Snd_IsPlaying(cut), 0);
  EXPECT_EQ(Snd_SetVolume(10, cut), 0);
  EXPECT_EQ(Snd_Play(ogg, 1, 1), 0);
  EXPECT_EQ(Snd_IsPlaying(ogg), 1);
}

TEST_F(SdlTest, OnTheSilentDriverSoundsEndInRealTime) {
  WriteWav("short.wav", 150);
  const int sound = Snd_Load("short.wav", 3, -1);
  ASSERT_GE(sound, 0);
  Snd_Play(sound, 1, 1);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  // Generous margins: this checks the timeline, not the machine's speed.
  const Uint64 start = SDL_GetTicks64();
  while (Snd_IsPlaying(sound) != 0 && SDL_GetTicks64() - start < 3000) SDL_Delay(5);
  const Uint64 elapsed = SDL_GetTicks64() - start;
  EXPECT_GE(elapsed, 100u);
  EXPECT_LT(elapsed, 3000u);
}

class NoAudioDeviceTest : public SdlTest {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    previousDriver = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlTest::SetUp();
  }
  void TearDown() override {
    SdlTest::TearDown();
    if (previousDriver.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
    }
  }
  std::string previousDriver;
};

TEST_F(NoAudioDeviceTest, FallsBackToTheSilentDriverAndStillPlays) {
  EXPECT_TRUE(sdl_backend::AudioIsDummy());
  WriteWav("a.wav", 200);
  const int sound = Snd_Load("a.wav", 3, -1);
  ASSERT_GE(sound, 0);
  EXPECT_EQ(Snd_Play(sound, 3, 1), 0);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
}

}  // namespace

namespace {

// The effects volume scales every sound but music, as it starts, when its own volume
// changes and when the effects volume itself changes while it plays.
TEST_F(VirtualClockSoundTest, EffectsVolumeScalesEverythingButMusic) {
  std::filesystem::create_directories("Sounds/BGM");
  WriteWav("Sounds/BGM/track.wav", 250);
  const int music = Snd_Load("Sounds/BGM/track.wav", 3, -1);
  const int copy = Snd_Duplicate(sound, 3);
  ASSERT_GE(music, 0);
  auto mixer = [](int volume) { return volume * MIX_MAX_VOLUME / 255; };

  Snd_SetEffectsVolume(40);
  for (const int effect : {sound, copy}) {
    Snd_SetVolume(200, effect);
    Snd_Play(effect, 1, 1);
    EXPECT_EQ(PlayingChannelVolume(), mixer(200 * 40 / 100));
    Snd_SetVolume(100, effect);
    EXPECT_EQ(PlayingChannelVolume(), mixer(100 * 40 / 100));
    Snd_SetEffectsVolume(0);
    EXPECT_EQ(PlayingChannelVolume(), 0);
    Snd_SetEffectsVolume(40);
    Snd_Stop(effect);
  }
  Snd_SetVolume(200, music);
  Snd_Play(music, 3, 1);
  EXPECT_EQ(PlayingChannelVolume(), mixer(200));
  Snd_SetEffectsVolume(10);
  EXPECT_EQ(PlayingChannelVolume(), mixer(200));
  Snd_Stop(music);
  Snd_SetEffectsVolume(100);
}

}  // namespace
