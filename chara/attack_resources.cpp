// The pictures and sounds the attack objects share.
#include <span>

#include "app/platform.h"
#include "chara/attack_manager.h"

namespace {

// One image cut into count cells of cellW by cellH pixels, laid out on a columns-by-rows grid.
// count can be below columns times rows, as with 9 cells on a 6-by-2 grid.
struct CellSheet {
  const char* path;
  int count;
  int columns;
  int rows;
  int cellW;
  int cellH;
};

// The shared sets, in loading order; black.png goes between the second and the third.
constexpr CellSheet kSharedSheets[] = {
    {"Images/Character/Enemy1_Attack.png", 4, 4, 1, 64, 64},
    {"Images/Character/Enemy2_Attack.png", 9, 6, 2, 256, 256},
    {"Images/Character/Player_VUD_5.png", 9, 6, 2, 64, 64},
    {"Images/Character/Player_VUD_1.png", 12, 6, 2, 128, 128},
    {"Images/Character/Player_VUD_1_2.png", 12, 6, 2, 128, 128},
    {"Images/Character/Player_Attack.png", 10, 5, 2, 128, 128},
    {"Images/Character/Player_VUD_2.png", 6, 6, 1, 256, 256},
    {"Images/Character/Player_VUD_8.png", 7, 6, 2, 128, 128},
};

// The handle arrays of kSharedSheets, in the same order.
std::span<int> SharedHandles(AttackManager& m, int i) {
  // Index order must match kSharedSheets, and every index from 7 up falls to circleCells. The
  // span's length is the member array's own length. LoadSheet writes count handles into it, so
  // each array needs room for at least its sheet's count.
  switch (i) {
    case 0: return m.enemy1AttackCells;
    case 1: return m.enemy2AttackCells;
    case 2: return m.bulletCells;
    case 3: return m.arrowCells;
    case 4: return m.arrow2Cells;
    case 5: return m.shadowCells;
    case 6: return m.floorCells;
    default: return m.circleCells;
  }
}

// A pointer to member lets one table serve both LoadSounds and FreeAll.
struct SharedSound {
  int AttackManager::*handle;
  const char* path;
};

constexpr SharedSound kSharedSounds[] = {
    {&AttackManager::seMiniFire, "Sounds/SE/SE_VUD_miniFire.ogg"},
    {&AttackManager::seTower, "Sounds/SE/SE_VUD_tower.ogg"},
    {&AttackManager::seBullet, "Sounds/SE/SE_VUD_bullet.ogg"},
    {&AttackManager::seArrow, "Sounds/SE/SE_VUD_arrow.ogg"},
    {&AttackManager::seDamageFloor, "Sounds/SE/SE_VUD_damagefloor.ogg"},
    {&AttackManager::seMagicCircle, "Sounds/SE/SE_VUD_magiccircle.ogg"},
};

// The enemy kinds whose spawners bring no pictures or sound: the pack's own, cut as each
// kind's drawing counts its cells.
struct KindResources {
  int kind;
  CellSheet sheet;
  const char* sound;  // nullptr: the kind plays nothing
};

// The kind numbers index kindCells and kindSound, so each must be below kAttackKindCount. Kinds
// absent here, such as 15 and 17, make HasKindCells false, and Reset keeps whatever their spawner
// passed, even null.
constexpr KindResources kKindResources[] = {
    {3, {"Images/Effects/EnemyAttack3.png", 15, 6, 3, 128, 128}, "Sounds/SE/SE_attack3.ogg"},
    {4, {"Images/Effects/EnemyAttack4.png", 4, 4, 1, 64, 64}, "Sounds/SE/SE_attack4.ogg"},
    {5, {"Images/Effects/EnemyAttack5.png", 17, 6, 3, 128, 128}, "Sounds/SE/SE_attack5.ogg"},
    {6, {"Images/Effects/EnemyAttack6.png", 17, 6, 3, 128, 128}, "Sounds/SE/SE_attack6.ogg"},
    {7, {"Images/Effects/EnemyAttack7.png", 6, 6, 1, 64, 64}, "Sounds/SE/SE_attack7.ogg"},
    {8, {"Images/Effects/EnemyAttack8.png", 5, 5, 1, 128, 128}, "Sounds/SE/SE_attack8.ogg"},
    {9, {"Images/Effects/EnemyAttack9.png", 3, 3, 1, 64, 64}, "Sounds/SE/SE_attack9.ogg"},
    {10, {"Images/Effects/EnemyAttack10.png", 7, 7, 1, 256, 256}, "Sounds/SE/SE_attack10.ogg"},
    {11, {"Images/Effects/EnemyAttack11.png", 3, 3, 1, 64, 64}, nullptr},
    {12, {"Images/Effects/EnemyAttack12.png", 11, 6, 2, 64, 64}, "Sounds/SE/SE_attack12.ogg"},
    {13, {"Images/Effects/EnemyAttack13.png", 11, 6, 2, 64, 64}, "Sounds/SE/SE_attack13.ogg"},
    {14, {"Images/Effects/EnemyAttack14.png", 5, 5, 1, 64, 64}, "Sounds/SE/SE_attack14.ogg"},
    {16, {"Images/Effects/EnemyAttack16.png", 16, 6, 3, 128, 128}, "Sounds/SE/SE_attack16.ogg"},
    {18, {"Images/Effects/EnemyAttack18.png", 22, 6, 4, 64, 64}, "Sounds/SE/SE_attack18.ogg"},
    {19, {"Images/Effects/EnemyAttack19.png", 35, 6, 6, 128, 128}, "Sounds/SE/SE_attack19.ogg"},
};

// Linear search returning null for an unlisted kind; a found pointer points into a static table
// and stays valid for the whole run.
const KindResources* FindKind(int kind) {
  for (const KindResources& k : kKindResources) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

// handles must have room for s.count entries.
void LoadSheet(const CellSheet& s, int* handles) {
  Gfx_LoadImageCells(s.path, s.count, s.columns, s.rows, s.cellW, s.cellH, handles);
}

// Each slot is set to -1 after freeing, so the arrays no longer hold released handles.
void FreeHandles(std::span<int> handles) {
  for (int& h : handles) {
    Gfx_FreeImage(h);
    h = -1;
  }
}

}  // namespace

void AttackManager::LoadImages() {
  for (int i = 0; i < 2; ++i) LoadSheet(kSharedSheets[i], SharedHandles(*this, i).data());
  blackImage = Gfx_LoadImage("Images/Common/black.png");
  for (int i = 2; i < static_cast<int>(std::size(kSharedSheets)); ++i) {
    LoadSheet(kSharedSheets[i], SharedHandles(*this, i).data());
  }
  // Each listed kind's cells go into its own row of kindCells, the array Reset reads for enemy
  // objects.
  for (const KindResources& k : kKindResources) LoadSheet(k.sheet, kindCells[k.kind]);
}

void AttackManager::LoadSounds() {
  for (const SharedSound& s : kSharedSounds) this->*s.handle = Snd_Load(s.path, 3, -1);
  for (const KindResources& k : kKindResources) {
    // A kind without a sound path leaves its kindSound entry as it was.
    if (k.sound != nullptr) kindSound[k.kind] = Snd_Load(k.sound, 3, -1);
  }
}

void AttackManager::FreeAll() {
  // Shared arrays are freed over their whole length, while kind rows are freed only over their
  // sheet's count.
  for (int i = 0; i < static_cast<int>(std::size(kSharedSheets)); ++i) FreeHandles(SharedHandles(*this, i));
  FreeHandles({&blackImage, 1});
  for (const SharedSound& s : kSharedSounds) FreeHandles({&(this->*s.handle), 1});
  for (const KindResources& k : kKindResources) {
    FreeHandles({kindCells[k.kind], static_cast<std::size_t>(k.sheet.count)});
    FreeHandles({&kindSound[k.kind], 1});
  }
}

// True for every listed kind, including 11, which has pictures but no sound; HasKindSound tells
// those apart.
bool AttackManager::HasKindCells(int kind) const { return FindKind(kind) != nullptr; }

bool AttackManager::HasKindSound(int kind) const {
  const KindResources* k = FindKind(kind);
  return k != nullptr && k->sound != nullptr;
}
