// The manager's life and its two lists.
#include "chara/attack_manager.h"

#include <algorithm>

namespace {

// The manager lives in this function-local holder so that Instance and Destroy share one pointer,
// which stays null until the first Instance call.
std::unique_ptr<AttackManager>& Slot() {
  static std::unique_ptr<AttackManager> instance;
  return instance;
}

using ObjectList = std::vector<std::unique_ptr<AttackObject>>;

// Every object moves exactly once: a removal leaves the index on the one that followed.
// Finished objects go to `spare`.
template <typename Step>
void UpdateList(ObjectList& list, ObjectList& spare, Step step) {
  // The index moves on only when the object stays: erasing shifts every later entry down one, so
  // the next object lands at i. Size is re-read each pass, so objects appended during a step are
  // reached too.
  for (std::size_t i = 0; i < list.size();) {
    AttackObject* object = list[i].get();
    if ((object->*step)()) {
      // The finished object is moved to spare before the erase, so the erase drops only an empty
      // pointer and the object survives for Spawn to reuse.
      spare.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void MoveAll(ObjectList& from, ObjectList& to) {
  for (auto& o : from) to.push_back(std::move(o));
  // After the moves, `from` holds only empty pointers; clearing drops those slots.
  from.clear();
}

}  // namespace

AttackManager::AttackManager() {
  // Every kind's cells and sound start at -1, the same value the other handle fields start with.
  std::fill(&kindCells[0][0], &kindCells[0][0] + kAttackKindCount * kMaxKindCells, -1);
  std::fill(std::begin(kindSound), std::end(kindSound), -1);
}

AttackManager& AttackManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<AttackManager>();
  return *slot;
}

void AttackManager::Destroy() {
  auto& slot = Slot();
  // Lists and spare are emptied while the manager still exists, before the manager itself is
  // deleted.
  if (!slot) return;
  // Objects first: they may point at the manager's handles.
  slot->playerObjects.clear();
  slot->enemyObjects.clear();
  slot->spare.clear();
  slot.reset();
}

AttackObject* AttackManager::Spawn(int owner, int kind, float x, float y, int damage, int facing, const int* images,
                                   const int* sound) {
  std::unique_ptr<AttackObject> object;
  // Spare objects are taken from the back; a made-over object counts toward spawnedSoFar like a
  // new one.
  if (spare.empty()) {
    object = std::make_unique<AttackObject>(owner, kind, x, y, damage, facing, images, sound);
  } else {
    object = std::move(spare.back());
    spare.pop_back();
    object->Reset(owner, kind, x, y, damage, facing, images, sound);
  }
  ++spawnedSoFar;
  // The raw pointer is taken before the move empties `object`. Only AttackOwner::Player goes to
  // the player list; every other owner goes to the enemy list.
  AttackObject* raw = object.get();
  (owner == AttackOwner::Player ? playerObjects : enemyObjects).push_back(std::move(object));
  return raw;
}

void AttackManager::Reserve(int objects, int targets) {
  // Every object may end up in either list or among the spare ones.
  const auto room = static_cast<std::size_t>(std::max(objects, ObjectCount() + SpareCount()));
  playerObjects.reserve(room);
  enemyObjects.reserve(room);
  spare.reserve(room);
  for (auto& object : spare) object->ReserveTargets(targets);
  while (ObjectCount() + SpareCount() < objects) {
    auto object = std::make_unique<AttackObject>();
    object->ReserveTargets(targets);
    spare.push_back(std::move(object));
  }
}

void AttackManager::Clear() {
  MoveAll(playerObjects, spare);
  MoveAll(enemyObjects, spare);
}

void AttackManager::UpdateAll() {
  UpdateList(playerObjects, spare, &AttackObject::Update);
  UpdateList(enemyObjects, spare, &AttackObject::Update);
}

void AttackManager::UpdateAllInLounge() { UpdateList(playerObjects, spare, &AttackObject::UpdateInLounge); }

void AttackManager::RebuildAllTargets() {
  for (auto& o : playerObjects) o->RebuildTargets();
  for (auto& o : enemyObjects) o->RebuildTargets();
}

int AttackManager::ObjectCount() const { return static_cast<int>(playerObjects.size() + enemyObjects.size()); }

AttackObject& AttackManager::ObjectAt(int i) {
  const int players = static_cast<int>(playerObjects.size());
  // With 3 player objects, i = 4 is enemyObjects[1]. There is no range check here; DrawEntry does
  // its own.
  return i < players ? *playerObjects[i] : *enemyObjects[i - players];
}

void AttackManager::FillDepthKeys(int* keys, int start) const {
  int k = start;
  // Keys follow ObjectAt's numbering, so `keys` needs ObjectCount() slots from `start`.
  for (const auto& o : playerObjects) keys[k++] = static_cast<int>(o->posY);
  for (const auto& o : enemyObjects) keys[k++] = static_cast<int>(o->posY);
}

void AttackManager::DrawEntry(int i, int layer) {
  if (i < 0 || i >= ObjectCount()) return;
  AttackObject& o = ObjectAt(i);
  if (o.drawLayer == layer) o.Draw();
}

void AttackManager::DrawLayer(int layer) {
  for (auto& o : playerObjects) {
    if (o->drawLayer == layer) o->Draw();
  }
  for (auto& o : enemyObjects) {
    if (o->drawLayer == layer) o->Draw();
  }
}
