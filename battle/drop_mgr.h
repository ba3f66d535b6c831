// What lies on the battle floor besides the characters: items dropped by defeated
// enemies (picked up by walking over them, with their heal and boost effects), the marks
// that collecting enemies leave, and the magcell gain and loss numbers by the counter.
// Magcells change during a battle only through AwardMagcells and DrainMagcells.
#pragma once

#include <vector>

class CharaCommon;

namespace ItemKind {
enum : int { HpRecovery = 0, SpRecovery = 1, AttackUp = 2, SpeedUp = 3 };
}
constexpr int kItemKinds = 4;

struct ItemDrop {
  int kind;
  int x;  // world
  int y;
  int timer;
  bool finished;  // picked and its flash is over
  bool picked;
};

struct CollectMark {
  int x;  // world
  int y;
  int timer;
  bool done;
};

struct CellPopup {
  int value;  // the amount, positive
  int age;
  int sign;  // +1 gain, -1 loss
};

class DropMgr {
 public:
  static constexpr int kImageCount = 25;

  // Created empty on first use; the battle destroys it as it ends.
  static DropMgr& Instance();
  static void Destroy();

  // Loads the pictures, sound and font, and sets who picks items up.
  void Init(CharaCommon* picker);
  // Pictures and font again after a window-mode switch (the sound survives).
  void Reload();

  // x, y are the fallen enemy's truncated position; kinds outside 0..3 drop nothing.
  void SpawnDrop(int kind, int x, int y);
  void SpawnCollectMark(float x, float y);
  // Never leaves fewer than 0; the number shown is what was asked for.
  void DrainMagcells(int n);
  // Raised by the first cell-up perk equipped, slot order deciding between the two.
  void AwardMagcells(int n);

  void Update();

  // Items, then marks: one numbering for the battle's depth sort.
  int EntryCount() const;
  // keys[start + i] = the world y of entry i.
  void FillDepthKeys(int* keys, int start) const;
  void DrawEntry(int i) const;
  void DrawCellPopups() const;

  CharaCommon* player = nullptr;
  std::vector<ItemDrop> items;
  std::vector<CollectMark> collectMarks;
  std::vector<CellPopup> cellPopups;
  // 4 cells per item kind (the item, then its pick-up flash), then 9 collection cells.
  int images[kImageCount] = {};
  int seItem = 0;
  int font = 0;

 private:
  void LoadPictures();
  void UpdateItems();
  void UpdateMarks();
  void UpdatePopups();
  void ApplyEffect(const ItemDrop& item);
  void EndEffect(const ItemDrop& item);
};

// Magcells gained from a reward of n with the perks of Progress.
int MagcellGain(int n);
