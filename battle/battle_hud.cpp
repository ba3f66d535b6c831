// The status display's life, bindings and frame update.
#include "battle/battle_hud.h"

#include <memory>

#include "app/platform.h"
#include "chara/chara_common.h"

namespace {

std::unique_ptr<BattleHud>& Slot() {
  static std::unique_ptr<BattleHud> instance;
  return instance;
}

// A highlight fades over this many frames.
constexpr int kFlashFrames = 30;
// More highlights than can overlap, made room for at the start so a battle's frames do not allocate.
constexpr std::size_t kFlashRoom = 16;

}  // namespace

BattleHud& BattleHud::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<BattleHud>();
  return *slot;
}

void BattleHud::Destroy() { Slot().reset(); }

void BattleHud::Init() {
  frameImage = Gfx_LoadImage("Images/GUI/GUI_frame.png", 0);
  backgroundImage = Gfx_LoadImage("Images/GUI/GUI_background.png", 0);
  hpGaugeImage = Gfx_LoadImage("Images/GUI/GUI_gauge.png", 0);
  spGaugeImage = Gfx_LoadImage("Images/GUI/GUI_gauge_sp.png", 0);
  cellBoxImage = Gfx_LoadImage("Images/Lounge/cellbox.png", 0);
  skillBarImage = Gfx_LoadImage("Images/GUI/GUI_skillbar.png", 0);
  skillBarMonoImage = Gfx_LoadImage("Images/GUI/GUI_skillbar_mono.png", 0);
  skillBarUpperImage = Gfx_LoadImage("Images/GUI/GUI_skillbar_upper.png", 0);
  numberFont = Font_Create("M+ 1c black", 15, 1, 3);
  cellFont = Font_Create("M+ 1c black", 20, 10, 3);
  skillFont = Font_Create("M+ 1c black", 20, 1, 2);
  skillFlashes.reserve(kFlashRoom);
}

void BattleHud::Bind(CharaCommon* shown) {
  player = shown;
  CopyValues();
}

void BattleHud::CopyValues() {
  if (player == nullptr) return;
  hp = player->hp;
  maxHp = player->maxHp;
  sp = player->sp;
  maxSp = player->maxSp;
}

void BattleHud::FlashSkill(int slot) { skillFlashes.push_back({slot, 0}); }

void BattleHud::Update() {
  CopyValues();
  // A highlight is drawn at ages 1 to 30 and goes on the update after its last draw.
  for (std::size_t i = 0; i < skillFlashes.size();) {
    if (skillFlashes[i].age < kFlashFrames) {
      ++skillFlashes[i].age;
      ++i;
    } else {
      skillFlashes.erase(skillFlashes.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}
