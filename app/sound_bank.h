// Music and sounds shared by several scenes; created on first use, never destroyed.
#pragma once

#include <cstdint>

class SoundBank {
 public:
  static SoundBank& Instance();

  // Loads every slot again into this object; the old handles are not released.
  void Reload();
  void SetBgmVolume(int index, int volume);  // volume 0..100
  void SetAllBgmVolume(int volume);
  // One step of a fade-out of Bgm[index]; see fadeCounter and fadeLength.
  void FadeBgmStep(int index);

  int32_t Bgm[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t SeMove = -1;
  int32_t SeReturnOut = -1;
  int32_t SeDoor = -1;
  int32_t SeAlarm = -1;
  int32_t SeWake = -1;
  int32_t SeWake2 = -1;
  int32_t SeWhiteout = -1;
  int32_t SysCursor = -1;
  int32_t SysDecide = -1;
  int32_t fadeCounter = 0;  // remaining steps of a music fade-out
  int32_t fadeLength = 1;   // total steps of that fade-out

  static constexpr const char* kFiles[18] = {
      "Sounds/BGM/toiminatonoyakei.ogg", "Sounds/BGM/shinoobjet.ogg",
      "Sounds/BGM/noranekonoboudou.ogg", "Sounds/BGM/daremoinaisabaku.ogg",
      "Sounds/BGM/darkcity.ogg",         "Sounds/BGM/anotherplanet.ogg",
      "Sounds/BGM/totsugeki.ogg",        "Sounds/BGM/dozikkomarch.ogg",
      "Sounds/BGM/darkmatter.ogg",       "Sounds/SE/SE_player_move.ogg",
      "Sounds/SE/SE_Enemy_returnout.ogg", "Sounds/SE/SE_Event_door.ogg",
      "Sounds/SE/SE_Event_alarm.ogg",    "Sounds/SE/SE_Event_wake.ogg",
      "Sounds/SE/SE_Event_wake2.ogg",    "Sounds/SE/SE_Event_whiteout.ogg",
      "Sounds/SYSTEM/System01.ogg",      "Sounds/SYSTEM/System02.ogg",
  };

  // Drops the instance so the next Instance() loads afresh; tests only.
  static void ResetForTests();

 private:
  SoundBank() = default;
  int32_t* Slot(int index);
};

// truncate(volume / 100 x 255) in single precision.
int BgmVolumeToPlatform(int volume);
