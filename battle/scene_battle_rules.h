// What the battle number decides besides the waves: the area, the music and the reward.
#pragma once

#include <iterator>

struct BattleThreshold {
  int below;  // applies to battle numbers below this
  int value;
};

inline constexpr BattleThreshold kAreaByBattle[] = {{8, 8}, {17, 9}, {20, 10}};
constexpr int kLastArea = 6;

inline constexpr BattleThreshold kRewardByBattle[] = {{4, 500},   {7, 1000},  {10, 3000},
                                                      {14, 5000}, {17, 7500}, {20, 10000}};
constexpr int kLastReward = 0;

// Music tracks of the sound bank: most battles share one, two have their own charge and
// the last its own darkness.
struct BattleMusic {
  int battleNo;
  int track;
};
inline constexpr BattleMusic kMusicByBattle[] = {{7, 6}, {16, 6}, {20, 8}};
constexpr int kUsualBattleTrack = 2;

constexpr int Threshold(const BattleThreshold* rows, int count, int last, int battleNo) {
  for (int i = 0; i < count; ++i) {
    if (battleNo < rows[i].below) return rows[i].value;
  }
  return last;
}

constexpr int BattleAreaId(int battleNo) {
  return Threshold(kAreaByBattle, static_cast<int>(std::size(kAreaByBattle)), kLastArea, battleNo);
}

constexpr int BattleClearReward(int battleNo) {
  return Threshold(kRewardByBattle, static_cast<int>(std::size(kRewardByBattle)), kLastReward, battleNo);
}

constexpr int BattleMusicTrack(int battleNo) {
  for (const BattleMusic& m : kMusicByBattle) {
    if (m.battleNo == battleNo) return m.track;
  }
  return kUsualBattleTrack;
}
