// The one owner of every live attack object: the player's list and the enemies' list,
// their frame update, their depth keys and draw passes, and the pictures and sounds the
// objects share.
#pragma once

#include <memory>
#include <vector>

#include "chara/attack_object.h"

// The most cells any enemy kind's own sheet has.
constexpr int kMaxKindCells = 35;

class AttackManager {
 public:
  // Created with empty lists and no handles on first use.
  static AttackManager& Instance();
  // Deletes every object and the manager; the next Instance() starts afresh.
  static void Destroy();

  // Takes ownership; appended to the list of the object's owner. An object spawned during
  // UpdateAll is updated in the same pass once the pass reaches it.
  AttackObject* Spawn(std::unique_ptr<AttackObject> object);
  template <typename... Args>
  AttackObject* Spawn(Args... args) {
    return Spawn(std::make_unique<AttackObject>(args...));
  }

  // One battle frame of every object, the player's first; finished objects go at once
  // and the one behind each still moves this frame.
  void UpdateAll();
  // The lounge's frame: the player's objects only.
  void UpdateAllInLounge();
  // After the battle's enemy list changed: every object aims at the new list.
  void RebuildAllTargets();

  // Both lists as one numbering, the player's objects first.
  int ObjectCount() const;
  AttackObject& ObjectAt(int i);
  // keys[start + i] = the truncated world y of object i.
  void FillDepthKeys(int* keys, int start) const;
  // Object i, when it sits on `layer`.
  void DrawEntry(int i, int layer);
  // Every object on `layer`, the player's first (the pass over the area's front layers).
  void DrawLayer(int layer);

  void LoadImages();
  void LoadSounds();
  void FreeAll();

  int enemy1AttackCells[4] = {-1, -1, -1, -1};
  int enemy2AttackCells[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int blackImage = -1;
  int bulletCells[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int arrowCells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int arrow2Cells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int shadowCells[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int floorCells[6] = {-1, -1, -1, -1, -1, -1};
  int circleCells[7] = {-1, -1, -1, -1, -1, -1, -1};
  int seMiniFire = -1;
  int seTower = -1;
  int seBullet = -1;
  int seArrow = -1;
  int seDamageFloor = -1;
  int seMagicCircle = -1;

  // Pictures and sounds of the enemy kinds whose spawners bring none, by kind.
  int kindCells[kAttackKindCount][kMaxKindCells];
  int kindSound[kAttackKindCount];
  bool HasKindCells(int kind) const;
  bool HasKindSound(int kind) const;

  std::vector<std::unique_ptr<AttackObject>> playerObjects;
  std::vector<std::unique_ptr<AttackObject>> enemyObjects;

  AttackManager();
};
