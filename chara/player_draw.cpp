// Which cell the player shows in each state, and drawing it.
#include "app/platform.h"
#include "chara/attack_skills.h"
#include "chara/combat_resources.h"
#include "chara/player.h"

namespace {

// SetAnimFrame's arguments: ticks per cell, cell count and the first cell for each facing pair.
struct AnimRow {
  int ticks;
  int count;
  int baseDown;  // directions 1 and 2
  int baseUp;    // directions 0 and 3
};

// Skill poses by skill id: how the caster stands while the skill plays out.
enum class SkillPose { Keep, Dodge, Swing, Cast };
// Indexed by skill id; Animate treats ids outside the table as Keep.
constexpr SkillPose kSkillPoses[kSkillCount] = {
    SkillPose::Keep,  SkillPose::Cast, SkillPose::Cast,  SkillPose::Cast,  SkillPose::Cast,
    SkillPose::Dodge, SkillPose::Cast, SkillPose::Cast,  SkillPose::Cast,  SkillPose::Dodge,
    SkillPose::Swing, SkillPose::Cast, SkillPose::Cast,  SkillPose::Cast,  SkillPose::Cast,
    SkillPose::Cast,  SkillPose::Cast, SkillPose::Dodge, SkillPose::Cast,  SkillPose::Cast,
    SkillPose::Dodge,
};

constexpr AnimRow kIdle = {10, 2, 0, 2};
constexpr AnimRow kDodge = {3, 4, 16, 16};
// Bases from 20 up lie on the attack sheet, which CellHandle maps past the body cells.
constexpr AnimRow kSwing = {3, 5, 20, 26};
constexpr AnimRow kWalk = {5, 4, 8, 12};
// Cast poses: six cells on the attack sheet's lower half.
constexpr int kCastDown = 32;
// The up-facing casts follow the six down-facing ones.
constexpr int kCastUp = 38;

}  // namespace

void Player::Animate() {
  const auto play = [this](const AnimRow& r) { SetAnimFrame(r.ticks, r.count, r.baseDown, r.baseUp); };
  switch (state) {
    case PlayerState::Idle: play(kIdle); break;
    case PlayerState::Dodge: play(kDodge); break;
    case PlayerState::Attack: play(kSwing); break;
    case PlayerState::Walk: play(kWalk); break;
    case PlayerState::Skill1:
    case PlayerState::Skill2:
    case PlayerState::Skill3: {
      const int id = skillSlots[state - PlayerState::Skill1];
      const SkillPose pose = id >= 0 && id < kSkillCount ? kSkillPoses[id] : SkillPose::Keep;
      switch (pose) {
        // Ignores facing and holds each cell 3 frames: timer 7 gives 16 + 2 = 18.
        case SkillPose::Dodge: animFrame = kDodge.baseDown + stateTimer / 3 % 4; break;
        case SkillPose::Swing: play(kSwing); break;
        case SkillPose::Cast:
          // Timer 7 facing 1 gives 2 + 32 = 34.
          animFrame = stateTimer / 3 % 6 + (direction == 1 || direction == 2 ? kCastDown : kCastUp);
          break;
        // Leaves animFrame as the previous state set it.
        case SkillPose::Keep: break;
      }
      break;
    }
    default: break;
  }
  // Runs last so the dying frame and mirror override the state's choice.
  CommonAnim();
}

void Player::Draw() {
  if (state != kStateDying) {
    ApplyTint();
    // The tint reset after keeps it from colouring later draws.
    Gfx_DrawRotated(screenX, screenY, 1.0, 0.0, CellHandle(animFrame), 1, mirror);
    Gfx_SetTint(255, 255, 255);
  } else if (stateTimer < 15 && animFrame >= 0 && animFrame < 5) {
    Gfx_DrawRotated(screenX, screenY, 1.0, 0.0, downCells[animFrame], 1, mirror);
  }
  // Sparks are drawn in every state, dying included.
  DrawHitEffects();
}
