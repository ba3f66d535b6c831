/*
 * Runs the character the user steers. Initialise loads its sheets and sounds, copies stats and
 * equipped skills, applies perks, places it on screen and adds its body points. Update then runs
 * once per frame as a state machine over PlayerState, reading KeyCounter, moving, starting actions
 * and swinging at enemies, before the shared CommonTick and perk upkeep. enemies and hitMarks are
 * kept the same length by SetEnemies; a swing marks each enemy it strikes so it is hit once, and
 * the marks clear when the swing ends.
 */
#include "chara/player.h"

#include <algorithm>
#include <utility>

#include "app/main_loop.h"
#include "app/keys.h"
#include "app/platform.h"
#include "app/save.h"
#include "chara/attack_skills.h"
#include "chara/combat_resources.h"
#include "enemy/enemy.h"
#include "world/area_mgr.h"

namespace {

// Subtracted from a spark's screen y in DrawHitEffects.
constexpr int kFootOffset = 10;
// How far above screenY the damage numbers start.
constexpr int kPopupHeight = 20;

struct Offset {
  int dx;
  int dy;
};
// Offsets from posX and posY that the CharaCommon hit tests place in the world; a test passing for
// any one point counts as a hit.
constexpr Offset kBodyPoints[] = {{0, 20}, {13, 9}, {-13, 9}, {0, 4},
                                  {11, 15}, {-11, 15}, {9, 8}, {-9, 8}};

// W, A, D, R steer the four diagonals; the earlier key wins a tie.
constexpr int kDirectionKeys[4] = {Key::W, Key::A, Key::D, Key::R};
// Slot n is fired by key n through TrySkill.
constexpr int kSkillKeys[3] = {Key::I, Key::O, Key::P};

struct PlayerSound {
  // A pointer to member lets one table fill the handles of whichever Player runs the loop.
  int Player::*handle;
  const char* path;
};
constexpr PlayerSound kSounds[] = {
    {&Player::seDodge, "Sounds/SE/SE_player_around.ogg"},
    {&Player::seAttack, "Sounds/SE/SE_player_strike.ogg"},
    {&Player::seCurseFire, "Sounds/SE/SE_VUD_cursefire.ogg"},
    {&Player::seCantSkill, "Sounds/SE/SE_player_cantskill.ogg"},
};

// A count of 1 marks the frame the key went down, so holding it does not repeat the action.
bool Pressed(int key) { return KeyCounter[key] == 1; }

}  // namespace

// ApplyPerks runs after the stats are copied, because it scales maxHp and maxSp and then sets hp
// and sp to them, replacing hitPoints and skillPoints.
void Player::Initialise(int x, int y, int dir, int playMode, std::vector<Enemy*> list, int hitPoints,
                        int maxHitPoints, int skillPoints, int maxSkillPoints, int power,
                        float speed) {
  Gfx_LoadImageCells("Images/Character/Player.png", kBodyCells, 4, 5, 64, 64, bodyCells);
  Gfx_LoadImageCells("Images/Character/Player_Attack.png", kAttackCells, 6, 4, 128, 128,
                     attackCells);
  for (const PlayerSound& s : kSounds) this->*s.handle = Snd_Load(s.path, 3, -1);
  mode = playMode;
  SetEnemies(list);
  hp = hitPoints;
  maxHp = maxHitPoints;
  sp = skillPoints;
  maxSp = maxSkillPoints;
  attackPower = power;
  walkSpeed = speed;
  for (int slot = 0; slot < 3; ++slot) {
    skillSlots[slot] = Progress.equippedSkills[slot];
    // Each slot's power is read once here from its equipped skill.
    skillPower[slot] = SkillPower(skillSlots[slot]);
  }
  ApplyPerks();
  posX = static_cast<float>(x);
  posY = static_cast<float>(y);
  // Needs posX and posY, so it follows them.
  PlaceOnScreen();
  footOffset = kFootOffset;
  popupHeight = kPopupHeight;
  direction = dir;
  state = PlayerState::Idle;
  for (const Offset& p : kBodyPoints) AddBodyPoint(p.dx, p.dy);
}

void Player::SetEnemies(const std::vector<Enemy*>& list) {
  // assign sizes hitMarks to the new list and clears every mark, keeping SwingFrame's index valid
  // in both vectors.
  enemies = list;
  hitMarks.assign(enemies.size(), false);
}

namespace {

// The perks that scale a stat, by perk id.
struct StatPerk {
  int id;
  float factor;
  enum { Hp, Sp, Attack, Speed } stat;
};
constexpr StatPerk kStatPerks[] = {
    {PerkId::HpUp, 1.2f, StatPerk::Hp},         {PerkId::HpUp2, 1.5f, StatPerk::Hp},
    {PerkId::SpUp, 1.2f, StatPerk::Sp},         {PerkId::SpUp2, 1.5f, StatPerk::Sp},
    {PerkId::AtkUp, 1.2f, StatPerk::Attack},    {PerkId::AtkUp2, 1.5f, StatPerk::Attack},
    {PerkId::SpdUp, 1.2f, StatPerk::Speed},     {PerkId::SpdUp2, 1.5f, StatPerk::Speed},
};

// The perks that only switch a flag on.
struct FlagPerk {
  int id;
  bool CharaCommon::*flag;
};
// LastStand has two rows, setting both the armed flag and the perk flag; the loop checks every
// row, so both apply.
constexpr FlagPerk kFlagPerks[] = {
    {PerkId::CellUp, &CharaCommon::cellUpPerk},
    {PerkId::CellUse, &CharaCommon::cellUsePerk},
    {PerkId::ProtectBreak, &CharaCommon::protectBreakPerk},
    {PerkId::LastStand, &CharaCommon::lastStandArmed},
    {PerkId::LastStand, &CharaCommon::lastStandPerk},
    {PerkId::Desperation, &CharaCommon::desperationPerk},
    {PerkId::ForceThrough, &CharaCommon::forceThroughPerk},
    {PerkId::CellUp2, &CharaCommon::cellUp2Perk},
};

// mul grows by f but never drops below its base, which grows by f after it.
void RaisePair(float& mul, float& base, float f) {
  // mul 0.5, base 1, f 1.2 gives mul 1.2 and base 1.2; with both at 1, f 1.2 then 1.5 gives 1.8
  // for each.
  mul = std::max(mul * f, base);
  base *= f;
}

}  // namespace

void Player::ApplyPerks() {
  // The multipliers restart at 1 each call, while maxHp and maxSp are scaled from their current
  // values.
  attackMul = attackMulBase = speedMul = speedMulBase = 1.0f;
  for (int id : Progress.equippedPerks) {
    for (const StatPerk& p : kStatPerks) {
      if (p.id != id) continue;
      switch (p.stat) {
        // Truncates: maxHp 99 with HpUp becomes 118.
        case StatPerk::Hp: maxHp = static_cast<int>(static_cast<float>(maxHp) * p.factor); break;
        case StatPerk::Sp: maxSp = static_cast<int>(static_cast<float>(maxSp) * p.factor); break;
        case StatPerk::Attack: RaisePair(attackMul, attackMulBase, p.factor); break;
        case StatPerk::Speed: RaisePair(speedMul, speedMulBase, p.factor); break;
      }
    }
    for (const FlagPerk& p : kFlagPerks) {
      if (p.id == id) this->*p.flag = true;
    }
  }
  hp = maxHp;
  sp = maxSp;
}

// The smallest non-zero count is the most recently pressed key; the strict < keeps the earlier
// direction on equal counts. W held 30 frames and D held 2 gives 2.
int Player::ReadDirectionKey() const {
  int best = -1;
  for (int d = 0; d < 4; ++d) {
    const int held = KeyCounter[kDirectionKeys[d]];
    if (held != 0 && (best < 0 || held < KeyCounter[kDirectionKeys[best]])) best = d;
  }
  return best;
}

// The state step runs first, then PlaceOnScreen; passing true to CommonTick keeps the screen
// position just set instead of recomputing it from the world position.
void Player::Update() {
  switch (state) {
    case PlayerState::Idle: {
      // Idle clears what a dodge left on; Walk leaves both flags as they are.
      invincible = false;
      counterActive = false;
      const int dir = ReadDirectionKey();
      if (dir >= 0) {
        direction = dir;
        // StartActions below can still replace Walk with a dodge, skill or swing in the same
        // frame.
        SetState(PlayerState::Walk);
      }
      StartActions();
      break;
    }
    case PlayerState::Walk: {
      // walkSpeed times speedMul is truncated to whole units before moving.
      MoveDiagonal(direction, static_cast<int>(walkSpeed * speedMul), false);
      const int dir = ReadDirectionKey();
      if (dir >= 0) {
        direction = dir;
      } else {
        SetState(PlayerState::Idle);
      }
      StartActions();
      break;
    }
    case PlayerState::Dodge:
      // The first three frames also send a hit back; the last frame is open again.
      invincible = stateTimer < 12;
      counterActive = stateTimer < 3;
      // Moves 60 on every frame including frame 12, the one that returns to Idle.
      MoveDiagonal(direction, 60, false);
      if (stateTimer == 12) SetState(PlayerState::Idle);
      break;
    case PlayerState::Attack:
      // With forceThroughPerk, noDamage turns on from frame 3; TickPerks clears it once the state
      // is no longer Attack.
      if (stateTimer >= 3 && forceThroughPerk) noDamage = true;
      // Frames 6..14 test for hits; the marks persist until frame 15, so each enemy is struck at
      // most once per swing.
      if (stateTimer >= 6 && stateTimer <= 14) SwingFrame();
      if (stateTimer == 15) {
        SetState(PlayerState::Idle);
        std::fill(hitMarks.begin(), hitMarks.end(), false);
      }
      break;
    case PlayerState::Skill1:
    case PlayerState::Skill2:
    case PlayerState::Skill3:
      // Skill1..Skill3 map to slots 0..2.
      UseSkill(state - PlayerState::Skill1);
      break;
    default:
      break;
  }
  PlaceOnScreen();
  CommonTick(true);
  TickPerks();
}

// Dodge, skills and the swing, as idle and walk allow them; the last one started wins.
void Player::StartActions() {
  // Each later SetState replaces the earlier one, so a skill beats the dodge and the swing beats
  // both; the sounds of replaced actions still play.
  if (Pressed(Key::E)) {
    Snd_Play(seDodge, 1, 1);
    SetState(PlayerState::Dodge);
  }
  for (int slot = 0; slot < 3; ++slot) TrySkill(slot, kSkillKeys[slot]);
  // Lounge mode never starts the swing.
  if (mode == PlayerMode::Battle && Pressed(Key::Enter)) {
    Snd_Play(seAttack, 1, 1);
    SetState(PlayerState::Attack);
  }
}

namespace {

// Reach of the swing beyond touching, squared, by facing: shorter up the screen.
constexpr int kSwingReachSq[4] = {3600, 4900, 4900, 3600};

}  // namespace

// Distances use positions truncated to ints: enemies 60 apart give 3600, just inside the reach of
// facings 0 and 3. At most one enemy is damaged per frame, since the loop returns after a hit.
void Player::SwingFrame() {
  const int px = static_cast<int>(posX);
  const int py = static_cast<int>(posY);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // An enemy already struck blocks the ones behind it in the list for this frame.
    if (hitMarks[i]) return;
    Enemy* e = enemies[i];
    const int dx = px - static_cast<int>(e->posX);
    const int dy = py - static_cast<int>(e->posY);
    const int distSq = dx * dx + dy * dy;
    // Any enemy body point inside the ellipse with radii 20 across and 10 down around the player
    // counts, whatever the facing.
    const bool touching = e->HitEllipse(posX, posY, 10, 20);
    const bool inBand = direction >= 0 && direction <= 3 && distSq <= kSwingReachSq[direction] &&
                        e->HitBand(posX, posY, direction, 24);
    if (touching || inBand) {
      hitMarks[i] = true;
      e->TakeHit(static_cast<int>(static_cast<float>(attackPower) * attackMul), direction,
                 HitKind::Normal, 1, this);
      return;
    }
  }
}

// Each axis returns the centre while the view can scroll and lets the player leave it near an
// edge. With a half width of 320 and an area 2000 wide: posX 100 gives 100, 1000 gives 320, 1900
// gives 1900 - 1360 = 540.
void Player::PlaceOnScreen() {
  const auto axis = [](float pos, int half, int area) {
    if (pos >= static_cast<float>(half) && pos <= static_cast<float>(area - half)) return half;
    if (pos < static_cast<float>(half)) return static_cast<int>(pos);
    return static_cast<int>(pos - static_cast<float>(area - 2 * half));
  };
  screenX = axis(posX, kScreenWidth / 2, AreaWidth);
  screenY = axis(posY, kScreenHeight / 2, AreaHeight);
}

// Desperation trades the perk flag for the active flag, so the tripling applies once when hp falls
// to a tenth of maxHp or below and the reverse once when it climbs above. With maxHp 100, hp 10
// triples and hp 11 undoes it.
void Player::TickPerks() {
  // Re-arms on any frame hp is above 1.
  if (lastStandPerk && hp > 1) lastStandArmed = true;
  if (desperationPerk && hp <= maxHp / 10) {
    ScaleAttack(3.0f);
    desperationPerk = false;
    desperationActive = true;
  }
  if (desperationActive && hp > maxHp / 10) {
    ScaleAttack(0.33333334f);
    desperationPerk = true;
    desperationActive = false;
  }
  if (forceThroughPerk && state != PlayerState::Attack) noDamage = false;
}

void Player::Release() {
  for (const PlayerSound& s : kSounds) Gfx_FreeImage(this->*s.handle);
}

// Frames 20..43 map to attackCells 0..23; anything else gives -1.
int Player::CellHandle(int frame) const {
  if (frame >= 0 && frame < kBodyCells) return bodyCells[frame];
  if (frame >= kBodyCells && frame < kBodyCells + kAttackCells) return attackCells[frame - kBodyCells];
  return -1;
}
