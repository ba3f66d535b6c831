// The status display over the screen's edges in battle and in the lounge: HP and SP
// gauges with their values, the three skill slots (greyed when unaffordable) with a short
// highlight when a skill is used, and the magcell counter. It reads the equipped skills
// and the magcells straight from Progress.
#pragma once

#include <vector>

class CharaCommon;

struct SkillFlash {
  int slot;  // 0..2
  int age;   // frames since the skill started, 0..30
};

// Where slot i sits on screen and which key fires it.
struct SkillSlotPlace {
  int centreX;
  const char* key;
  int keyX;
};
inline constexpr SkillSlotPlace kSkillSlots[3] = {{490, "I", 360}, {800, "O", 670}, {1110, "P", 980}};

class BattleHud {
 public:
  // Created empty on first use; the scene that used it destroys it as it ends.
  static BattleHud& Instance();
  static void Destroy();

  // Pictures and fonts; the shown values and highlights stay.
  void Init();
  // Whose values are shown, copied at once.
  void Bind(CharaCommon* shown);
  // The player uses the skill of this slot.
  void FlashSkill(int slot);
  void Update();
  void Draw() const;

  int frameImage = 0;
  int backgroundImage = 0;
  int hpGaugeImage = 0;
  int spGaugeImage = 0;
  int cellBoxImage = 0;
  int skillBarImage = 0;
  int skillBarMonoImage = 0;
  int skillBarUpperImage = 0;
  int numberFont = 0;
  int cellFont = 0;
  int skillFont = 0;
  int hp = 0;
  int maxHp = 0;
  int sp = 0;
  int maxSp = 0;
  CharaCommon* player = nullptr;
  std::vector<SkillFlash> skillFlashes;

 private:
  void CopyValues();
  void DrawGauges() const;
  void DrawSkillSlots() const;
  void DrawFlashes() const;
  void DrawMagcells() const;
};

// Pixel width of a gauge showing value of max (319 when full).
int GaugeWidth(int value, int max);
// Where the magcell counter starts for this count; -1 = too large to show.
int MagcellCounterX(int count);
