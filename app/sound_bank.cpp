/*
 * Holds one SoundBank, built and loaded on the first Instance(). Slot maps index 0..8 to Bgm and
 * 9..17 to the effect fields, in kFiles order, and each load ends by setting the settings volume
 * on all music.
 */
#include "app/sound_bank.h"

#include <memory>

#include "app/platform.h"
#include "app/settings.h"

namespace {
std::unique_ptr<SoundBank>& Holder() {
  static std::unique_ptr<SoundBank> bank;
  return bank;
}
}  // namespace

int BgmVolumeToPlatform(int volume) {
  // Volume 50 gives 127.5, truncated to 127; volume 100 gives 255.
  return static_cast<int>(static_cast<float>(volume) / 100.0f * 255.0f);
}

SoundBank& SoundBank::Instance() {
  auto& bank = Holder();
  if (!bank) {
    bank.reset(new SoundBank());
    bank->Reload();
  }
  return *bank;
}

void SoundBank::ResetForTests() { Holder().reset(); }

int32_t* SoundBank::Slot(int index) {
  if (index < 9) return &Bgm[index];
  int32_t* const effects[] = {&SeMove, &SeReturnOut, &SeDoor,  &SeAlarm,  &SeWake,
                              &SeWake2, &SeWhiteout, &SysCursor, &SysDecide};
  return effects[index - 9];
}

void SoundBank::Reload() {
  for (int i = 0; i < 18; ++i) *Slot(i) = Snd_Load(kFiles[i], 3, -1);
  SetAllBgmVolume(Settings.bgmVolume);
}

void SoundBank::SetBgmVolume(int index, int volume) {
  Snd_SetVolume(BgmVolumeToPlatform(volume), Bgm[index]);
}

void SoundBank::SetAllBgmVolume(int volume) {
  for (int i = 0; i < 9; ++i) SetBgmVolume(i, volume);
}

void SoundBank::FadeBgmStep(int index) {
  // With fadeCounter starting at fadeLength, the volume falls from full to 0; at 0 the music
  // stops, its full volume is put back, and the counter drops to -1.
  const int full = Settings.bgmVolume * 255 / 100;
  Snd_SetVolume(full * fadeCounter / fadeLength, Bgm[index]);
  if (fadeCounter == 0) {
    Snd_Stop(Bgm[index]);
    Snd_SetVolume(full, Bgm[index]);
  }
  --fadeCounter;
}
