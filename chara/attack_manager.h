// The one owner of every live attack object: the player's list and the enemies' list,
// their frame update, their depth keys and draw passes, and the pictures and sounds the
// objects share.
#pragma once

#include <memory>
#include <vector>

#include "chara/attack_object.h"

// The most cells any enemy kind's own sheet has.
constexpr int kMaxKindCells = 35;

// Room a battle makes at its start: more objects than the heaviest wave keeps alive at
// once, each with room for more targets than a wave has enemies. A battle that needs more
// still gets it.
constexpr int kAttackObjectRoom = 256;
constexpr int kAttackTargetRoom = 16;

class AttackManager {
 public:
  // Created with empty lists and no handles on first use.
  static AttackManager& Instance();
  // Deletes every object and the manager; the next Instance() starts afresh.
  static void Destroy();

  // A new object as AttackObject's constructor makes it, appended to the list of its owner.
  // A finished object is kept and made over rather than freed, so a running battle does
  // not allocate. An object spawned during UpdateAll is updated in the same pass once the
  // pass reaches it.
  AttackObject* Spawn(int owner, int kind, float x, float y, int damage, int facing, const int* images,
                      const int* sound);
  // Made ahead: `objects` objects in all, live or spare, each with room for `targets`
  // targets, and list room for all of them, so even a battle's first spawns do not allocate.
  void Reserve(int objects = kAttackObjectRoom, int targets = kAttackTargetRoom);
  // Both lists emptied; their objects are kept for reuse.
  void Clear();
  int SpareCount() const { return static_cast<int>(spare.size()); }
  // Objects spawned since the manager was made.
  long SpawnedSoFar() const { return spawnedSoFar; }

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

 private:
  // Finished objects waiting to be made over.
  std::vector<std::unique_ptr<AttackObject>> spare;
  long spawnedSoFar = 0;
};
