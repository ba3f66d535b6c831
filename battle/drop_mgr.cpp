// The drop lists, the item effects and the magcell changes.
#include "battle/drop_mgr.h"

#include <memory>

#include "app/platform.h"
#include "app/save.h"
#include "chara/attack_kinds.h"
#include "chara/attack_skills.h"
#include "chara/chara_common.h"

namespace {

// Holds the one DropMgr that Instance makes and Destroy releases.
std::unique_ptr<DropMgr>& Slot() {
  static std::unique_ptr<DropMgr> instance;
  return instance;
}

// An item lies this long before it can be picked up, and is picked within this distance.
constexpr int kPickUpDelay = 20;
// The squared radius is compared with the squared distance, so the reach is 30 pixels: an item at
// dx 20, dy 20 (800) is picked, and one at 25, 20 (1025) is not.
constexpr float kPickUpRadiusSq = 900.0f;
// Recovery items vanish after their flash; boosts run this long.
constexpr int kFlashFrames = 15;
constexpr int kBoostFrames = 300;
// A collection mark counts up to 45, is then flagged done, and is erased on the next update.
constexpr int kMarkFrames = 45;
// A magcell popup is erased on the update that brings its age to 50.
constexpr int kPopupFrames = 50;
// Room made at the start, more than a battle ever shows at once, so its frames do not allocate.
constexpr std::size_t kListRoom = 64;

// One timed boost: the stat scaler to call, the factor applied on pickup, the undo applied when it
// ends, and the counter of boosts that are running.
struct BoostItem {
  int kind;
  float factor;
  float undo;  // the factor's inverse as the game has always rounded it
  void (CharaCommon::*scale)(float);
  int* count;
};

// Looked up by BoostOf. A listed kind lasts kBoostFrames and is undone at the end; any other kind
// that is not a recovery gets no effect.
constexpr BoostItem kBoosts[] = {
    {ItemKind::AttackUp, 1.3f, 0.7692308f, &CharaCommon::ScaleAttack, &AttackBoostCount},
    {ItemKind::SpeedUp, 1.1f, 0.90909094f, &CharaCommon::ScaleSpeed, &SpeedBoostCount},
};

const BoostItem* BoostOf(int kind) {
  for (const BoostItem& b : kBoosts) {
    if (b.kind == kind) return &b;
  }
  return nullptr;
}

bool IsRecovery(int kind) { return kind == ItemKind::HpRecovery || kind == ItemKind::SpRecovery; }

}  // namespace

DropMgr& DropMgr::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DropMgr>();
  return *slot;
}

void DropMgr::Destroy() { Slot().reset(); }

// Init sets the picker that pickup distance is measured from; while it is null, no item is picked
// and no effect applies.
void DropMgr::Init(CharaCommon* picker) {
  LoadPictures();
  seItem = Snd_Load("Sounds/SE/SE_itemsound.ogg", 3, -1);
  player = picker;
  items.reserve(kListRoom);
  collectMarks.reserve(kListRoom);
  cellPopups.reserve(kListRoom);
}

void DropMgr::Reload() { LoadPictures(); }

void DropMgr::LoadPictures() {
  constexpr const char* kItemSheets[kItemKinds] = {
      "Images/Battle/Item_HPRec.png", "Images/Battle/Item_MPRec.png", "Images/Battle/Item_ATKUp.png",
      "Images/Battle/Item_SPDUp.png"};
  // Each item sheet fills images[4k] to images[4k+3]: cell 0 is drawn while lying, cells 1 to 3
  // during the pickup flash. The collection mark sheet fills images[16] to images[24].
  for (int k = 0; k < kItemKinds; ++k) Gfx_LoadImageCells(kItemSheets[k], 4, 4, 1, 64, 64, images + 4 * k);
  Gfx_LoadImageCells("Images/Character/Enemy_CollectionCell.png", 9, 9, 1, 64, 128, images + 16);
  font = Font_Create("M+ 1c black", 20, 10, 3);
}

void DropMgr::SpawnDrop(int kind, int x, int y) {
  // Kinds out of range are dropped without a sign, so every stored item indexes a valid sheet.
  if (kind < 0 || kind >= kItemKinds) return;
  items.push_back({kind, x, y, 0, false, false});
}

void DropMgr::SpawnCollectMark(float x, float y) {
  collectMarks.push_back({static_cast<int>(x), static_cast<int>(y), 0, false});
}

// The total is clamped at 0, but the popup shows the full n even when fewer were held.
void DropMgr::DrainMagcells(int n) {
  Progress.magcells -= n;
  if (Progress.magcells < 0) Progress.magcells = 0;
  cellPopups.push_back({n, 0, -1});
}

// The first cell perk in equip order wins: CellUp turns 7 into 10 (10.5 truncated), and CellUp2
// doubles.
int MagcellGain(int n) {
  for (int perk : Progress.equippedPerks) {
    if (perk == PerkId::CellUp) return static_cast<int>(static_cast<float>(n) * 1.5f);
    if (perk == PerkId::CellUp2) return static_cast<int>(static_cast<float>(n) * 2.0f);
  }
  return n;
}

void DropMgr::AwardMagcells(int n) {
  const int gain = MagcellGain(n);
  // MagcellsAfterGain decides the new total; the popup shows the gain after the perk.
  Progress.magcells = MagcellsAfterGain(Progress.magcells, gain);
  cellPopups.push_back({gain, 0, +1});
}

void DropMgr::Update() {
  UpdateItems();
  UpdateMarks();
  UpdatePopups();
}

void DropMgr::UpdateItems() {
  for (std::size_t i = 0; i < items.size();) {
    ItemDrop& item = items[i];
    if (!item.picked) {
      // Pickup waits until the timer passes 20. Distance uses the player's position cut to whole
      // pixels.
      if (item.timer > kPickUpDelay && player != nullptr) {
        const float dx = static_cast<float>(item.x - static_cast<int>(player->posX));
        const float dy = static_cast<float>(item.y - static_cast<int>(player->posY));
        if (dx * dx + dy * dy < kPickUpRadiusSq) {
          item.picked = true;
          item.timer = 0;
        }
      }
      // A newly picked item keeps timer 0, so its sound and effect fire on the next update.
      if (!item.picked) ++item.timer;
      ++i;
      continue;
    }
    if (item.timer == 0) {
      Snd_Play(seItem, 1, 1);
      ApplyEffect(item);
    }
    const bool over = IsRecovery(item.kind) ? item.timer == kFlashFrames : item.timer == kBoostFrames;
    if (over) {
      if (!IsRecovery(item.kind)) EndEffect(item);
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // finished is set at timer 14, so drawing stops after the 15-frame flash while a boost keeps
    // running to 300.
    if (item.timer == kFlashFrames - 1) item.finished = true;
    ++item.timer;
    ++i;
  }
}

void DropMgr::ApplyEffect(const ItemDrop& item) {
  if (player == nullptr) return;
  if (item.kind == ItemKind::HpRecovery) {
    player->Heal(player->maxHp / 2);
  } else if (item.kind == ItemKind::SpRecovery) {
    const int gain = player->maxSp / 2;
    // SP rises by half of maxSp, capped at maxSp: with a max of 100, 30 becomes 80 and 70 becomes
    // 100.
    player->sp = player->sp + gain < player->maxSp ? player->sp + gain : player->maxSp;
    player->popups.push_back({-gain, 0, true, player->invincible, true});
  } else if (const BoostItem* boost = BoostOf(item.kind)) {
    (player->*boost->scale)(boost->factor);
    // The count tracks boosts that are stacked at once; EndEffect lowers it as each one expires.
    ++*boost->count;
  }
}

void DropMgr::EndEffect(const ItemDrop& item) {
  const BoostItem* boost = BoostOf(item.kind);
  // Recovery kinds have no BoostItem, so they end without undoing anything.
  if (player == nullptr || boost == nullptr) return;
  (player->*boost->scale)(boost->undo);
  --*boost->count;
}

void DropMgr::UpdateMarks() {
  for (std::size_t i = 0; i < collectMarks.size();) {
    CollectMark& mark = collectMarks[i];
    if (mark.done) {
      collectMarks.erase(collectMarks.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (mark.timer >= kMarkFrames) {
      mark.done = true;
      mark.timer = 0;
    } else {
      ++mark.timer;
    }
    ++i;
  }
}

void DropMgr::UpdatePopups() {
  for (std::size_t i = 0; i < cellPopups.size();) {
    if (++cellPopups[i].age >= kPopupFrames) {
      cellPopups.erase(cellPopups.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Items come first, then marks: an index below items.size() is an item and the rest are marks, the
// order DrawEntry and FillDepthKeys share.
int DropMgr::EntryCount() const { return static_cast<int>(items.size() + collectMarks.size()); }

// Writes one y per entry from start onward, in EntryCount order; keys needs room for start +
// EntryCount() values.
void DropMgr::FillDepthKeys(int* keys, int start) const {
  int k = start;
  for (const ItemDrop& item : items) keys[k++] = item.y;
  for (const CollectMark& mark : collectMarks) keys[k++] = mark.y;
}
