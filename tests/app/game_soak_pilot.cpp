#include "tests/app/game_soak_pilot.h"

#include <cmath>
#include <cstdlib>

#include "app/keys.h"
#include "battle/scene_battle.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "platform/headless/headless.h"
#include "scenes/scene_config.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"
#include "world/area_mgr.h"

namespace {

constexpr const char* kKindNames[] = {"title",  "options",  "credits", "event",     "lounge",
                                      "machine", "battle", "game over", "pause", "Alt+Enter"};
static_assert(std::size(kKindNames) == static_cast<size_t>(SoakKind::Count));

constexpr int kTitleExitRow = 3;
constexpr int kLoungeOptionsRow = 1;
constexpr int kLoungeTitleRow = 2;
constexpr int kBattleExitRow = 2;
// Walking that has not reached its spot by then is given up for the pause menu's way out.
constexpr int kWalkGiveUpFrames = 4000;
constexpr int kLoungeWanderFrames = 900;
// The Alt+Enter switch: about once a minute of play.
constexpr double kAltEnterChance = 1.0 / 3600;

// Lounge floor coordinates along the two diagonals; each walking key moves along one.
int DiagonalU(float x, float y) { return static_cast<int>(y - x / 2); }
int DiagonalV(float x, float y) { return static_cast<int>(y + x / 2); }

}  // namespace

const char* SoakKindName(SoakKind kind) { return kKindNames[static_cast<int>(kind)]; }

SoakKind KindOf(const Task* scene) {
  if (const auto* battle = dynamic_cast<const Scene_Battle*>(scene)) {
    switch (battle->State()) {
      case BattleState::Paused: return SoakKind::Pause;
      case BattleState::GameOver: return SoakKind::GameOver;
      default: return SoakKind::Battle;
    }
  }
  if (const auto* lounge = dynamic_cast<const Scene_Lounge*>(scene)) {
    return lounge->mode == LoungeMode::Machine ? SoakKind::Machine : SoakKind::Lounge;
  }
  if (dynamic_cast<const Scene_Event*>(scene) != nullptr) return SoakKind::Event;
  if (dynamic_cast<const Scene_Config*>(scene) != nullptr) return SoakKind::Options;
  if (dynamic_cast<const Scene_Credit*>(scene) != nullptr) return SoakKind::Credits;
  return SoakKind::Title;
}

void SoakPilot::SceneStarted() {
  sceneFrames = 0;
  plan = {};
  plan.fight = Chance(0.5);
  // Mostly short stays; now and then a long one, so a battle lasts until the player falls.
  // A fighting player needs a minute or so to clear the first battle.
  budget = Chance(0.2) ? Budget(6000, 12000) : plan.fight ? Budget(1500, 4000) : Budget(200, 2400);
}

void SoakPilot::Press(const Task* scene) {
  want.fill(false);
  ++sceneFrames;
  if (altEnterStep > 0 || Chance(kAltEnterChance)) {
    AltEnter();
  } else if (dynamic_cast<const Scene_Title*>(scene) != nullptr) {
    TitleKeys(scene);
  } else if (dynamic_cast<const Scene_Battle*>(scene) != nullptr) {
    BattleKeys(scene);
  } else if (dynamic_cast<const Scene_Lounge*>(scene) != nullptr) {
    LoungeKeys(scene);
  } else if (dynamic_cast<const Scene_Event*>(scene) != nullptr) {
    EventKeys();
  } else if (sceneFrames < budget / 2) {
    // Options and credits: the arrows move and switch the window mode, Escape leaves.
    Randomly({{Key::Up, 0.05}, {Key::Down, 0.05}, {Key::Left, 0.04}, {Key::Right, 0.04},
              {Key::Enter, 0.01}, {Key::Space, 0.005}, {Key::Escape, 0.004}});
  } else {
    Tap(Key::Escape);
  }
  for (int k = 0; k < 256; ++k) {
    if (want[k] != down[k]) headless::SetKey(k, want[k]);
  }
  down = want;
}

void SoakPilot::Randomly(const std::vector<Mix>& mix) {
  for (const Mix& m : mix) want[m.key] = Chance(m.toggle) ? !down[m.key] : down[m.key];
}

void SoakPilot::Tap(int key) { want[key] = !down[key]; }

void SoakPilot::AltEnter() {
  const int alt = Key::LeftAlt;
  if (altEnterStep == 0) {
    altEnterStep = 1;  // Alt alone first: pressed together with Enter it would not count
    Hold(alt);
  } else if (altEnterStep == 1) {
    altEnterStep = 2;
    Hold(alt);
    Hold(Key::Enter);
  } else {
    altEnterStep = 0;  // everything comes up
  }
}

void SoakPilot::TitleKeys(const Task* scene) {
  const auto* title = static_cast<const Scene_Title*>(scene);
  Randomly({{Key::Up, 0.08}, {Key::Down, 0.08}, {Key::Enter, 0.05}, {Key::Escape, 0.02}});
  if (title->State() != TitleState::Menu) return;
  // EXIT would end the program, and the soak is one run: the row is never chosen.
  auto pressed = [this](int key) { return want[key] && !down[key] ? 1 : 0; };
  const int row = ((title->Cursor() - pressed(Key::Up) + pressed(Key::Down)) % 4 + 4) % 4;
  if (row == kTitleExitRow && pressed(Key::Enter) != 0) want[Key::Enter] = false;
}

void SoakPilot::EventKeys() {
  if (sceneFrames < budget) {
    Randomly({{Key::Enter, 0.1}, {Key::Space, 0.002}, {Key::Escape, 0.01}, {Key::W, 0.02}});
  } else {
    Tap(sceneFrames % 4 < 2 ? Key::Space : Key::Enter);
  }
}

void SoakPilot::PromptKeys(int cursor, int wantedCursor) {
  if (cursor != wantedCursor) {
    Tap(Key::Down);
  } else {
    Tap(Key::Enter);
  }
}

void SoakPilot::BattleKeys(const Task* scene) {
  const auto* battle = static_cast<const Scene_Battle*>(scene);
  const bool leaving = sceneFrames >= budget;
  switch (battle->State()) {
    case BattleState::Running:
      if (leaving) {
        Tap(Key::Escape);
      } else if (plan.fight) {
        Fight(scene);
      } else {
        Randomly({{Key::W, 0.05}, {Key::A, 0.05}, {Key::D, 0.05}, {Key::R, 0.05}, {Key::E, 0.02},
                  {Key::Enter, 0.08}, {Key::I, 0.01}, {Key::O, 0.01}, {Key::P, 0.01}, {Key::Escape, 0.0015}});
      }
      break;
    case BattleState::Paused:
      if (leaving) {
        PromptKeys(battle->Cursor(), kBattleExitRow);
      } else {
        Randomly({{Key::Up, 0.05}, {Key::Down, 0.05}, {Key::Enter, 0.03}, {Key::Escape, 0.02}});
      }
      break;
    case BattleState::Help:
      Randomly({{Key::Enter, 0.03}, {Key::Space, 0.03}});
      break;
    case BattleState::GameOver:
      Randomly({{Key::Left, 0.05}, {Key::Right, 0.05}, {Key::Enter, 0.03}});
      break;
    default:
      // Fades and the clear read no keys; they still get some.
      Randomly({{Key::Enter, 0.02}, {Key::Escape, 0.01}, {Key::W, 0.02}});
      break;
  }
}

void SoakPilot::LoungeKeys(const Task* scene) {
  const auto* lounge = static_cast<const Scene_Lounge*>(scene);
  if (!plan.chosen) {
    plan.chosen = true;
    plan.machineFirst = Chance(0.5);
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    plan.exit = roll < 0.7 ? Goal::Mission : roll < 0.8 ? Goal::Options : Goal::Title;
    plan.current = Goal::Wander;
  }
  switch (lounge->mode) {
    case LoungeMode::Roam:
      if (plan.machineFrames > 0) {
        plan.machineFrames = 0;  // back from the machine: on to the way out
        plan.current = plan.exit;
      }
      if (plan.current == Goal::Wander) {
        // A short walk about: a long one mostly ends in the pause menu's ways out.
        if (sceneFrames < kLoungeWanderFrames && sceneFrames < budget) {
          Randomly({{Key::W, 0.04}, {Key::A, 0.04}, {Key::D, 0.04}, {Key::R, 0.04}, {Key::E, 0.01},
                    {Key::I, 0.005}, {Key::O, 0.005}, {Key::P, 0.005}, {Key::Enter, 0.02}, {Key::Escape, 0.0005}});
          return;
        }
        plan.current = plan.machineFirst && MachineOpen ? Goal::Machine : plan.exit;
      }
      if (plan.current == Goal::Mission && !GateOpen && !RestRoomOpen) plan.current = Goal::Title;
      if (++plan.steerFrames > kWalkGiveUpFrames) plan.current = Goal::Title;
      switch (plan.current) {
        case Goal::Machine: WalkTo(scene, LoungeSpot::Machine); break;
        case Goal::Mission: WalkTo(scene, GateOpen ? LoungeSpot::Gate : LoungeSpot::RestRoom); break;
        default: Tap(Key::Escape); break;  // the pause menu
      }
      break;
    case LoungeMode::Machine:
      if (++plan.machineFrames < budget / 2) {
        Randomly({{Key::Up, 0.06}, {Key::Down, 0.06}, {Key::Left, 0.06}, {Key::Right, 0.06}, {Key::Enter, 0.05},
                  {Key::Escape, 0.01}});
      } else {
        Tap(Key::Escape);
      }
      break;
    case LoungeMode::Prompt:
      if (plan.current == Goal::Wander) {
        Randomly({{Key::Up, 0.05}, {Key::Down, 0.05}, {Key::Left, 0.05}, {Key::Right, 0.05}, {Key::Enter, 0.02},
                  {Key::Escape, 0.04}});
      } else if (lounge->promptKind == PromptKind::Pause) {
        const int row = plan.current == Goal::Options ? kLoungeOptionsRow
                        : plan.current == Goal::Title ? kLoungeTitleRow
                                                      : 0;
        PromptKeys(lounge->cursor, row);
      } else if (plan.current == Goal::Mission) {
        Tap(lounge->cursor == 0 ? Key::Enter : Key::Left);
      } else {
        Tap(Key::Escape);
      }
      break;
    case LoungeMode::Help:
    case LoungeMode::Talk:
      Randomly({{Key::Enter, 0.05}, {Key::Space, 0.03}, {Key::W, 0.02}});
      break;
    default:
      Randomly({{Key::Enter, 0.02}, {Key::Escape, 0.01}, {Key::W, 0.02}});
      break;
  }
}

void SoakPilot::WalkTo(const Task* scene, int spot) {
  const auto* lounge = static_cast<const Scene_Lounge*>(scene);
  const float x = lounge->player.posX;
  const float y = lounge->player.posY;
  if (lounge->props.FindSpot(static_cast<int>(x), static_cast<int>(y)) == spot) {
    Tap(Key::Enter);
    return;
  }
  if (plan.targetSpot != spot) {
    // The spot's point nearest to the player whose neighbours are on the spot too, so
    // that walking stops well inside it.
    plan.targetSpot = spot;
    plan.hasTarget = false;
    const int u0 = DiagonalU(x, y);
    const int v0 = DiagonalV(x, y);
    int best = 0;
    constexpr int kStep = 8;
    for (int py = 0; py < AreaHeight; py += kStep) {
      for (int px = 0; px < AreaWidth; px += kStep) {
        auto on = [&](int dx, int dy) { return lounge->props.FindSpot(px + dx, py + dy) == spot; };
        if (!on(0, 0) || !on(-16, 0) || !on(16, 0) || !on(0, -8) || !on(0, 8)) continue;
        const float fx = static_cast<float>(px);
        const float fy = static_cast<float>(py);
        const int distance = std::abs(DiagonalU(fx, fy) - u0) + std::abs(DiagonalV(fx, fy) - v0);
        if (!plan.hasTarget || distance < best) {
          best = distance;
          plan.hasTarget = true;
          plan.targetX = px;
          plan.targetY = py;
        }
      }
    }
  }
  if (!plan.hasTarget) {
    plan.current = Goal::Title;
    return;
  }
  // Against a wall or a crew member: a few random steps, then straight on again.
  const bool moved = std::fabs(x - plan.lastX) + std::fabs(y - plan.lastY) > 0.25f;
  plan.lastX = x;
  plan.lastY = y;
  plan.stuckFrames = moved ? 0 : plan.stuckFrames + 1;
  if (plan.stuckFrames > 20 && plan.detourFrames == 0) {
    constexpr int kWalkKeys[4] = {Key::W, Key::A, Key::D, Key::R};
    plan.detourKey = kWalkKeys[std::uniform_int_distribution<int>(0, 3)(random)];
    plan.detourFrames = Budget(20, 60);
    plan.stuckFrames = 0;
  }
  if (plan.detourFrames > 0) {
    --plan.detourFrames;
    Hold(plan.detourKey);
    return;
  }
  StepToward(x, y, static_cast<float>(plan.targetX), static_cast<float>(plan.targetY));
}

void SoakPilot::StepToward(float x, float y, float tx, float ty) {
  const int du = DiagonalU(tx, ty) - DiagonalU(x, y);
  const int dv = DiagonalV(tx, ty) - DiagonalV(x, y);
  // A and R walk along u (down-left adds to it), D and W along v (down-right adds to it).
  if (std::abs(du) >= std::abs(dv)) {
    Hold(du > 0 ? Key::A : Key::R);
  } else {
    Hold(dv > 0 ? Key::D : Key::W);
  }
}

void SoakPilot::Fight(const Task* scene) {
  // Towards the nearest enemy, then swings; the random keys around it keep it clumsy.
  const auto* battle = static_cast<const Scene_Battle*>(scene);
  const Player* player = battle->ThePlayer();
  const Enemy* nearest = nullptr;
  float best = 0.0f;
  for (const auto& enemy : battle->Enemies()) {
    if (enemy->hp <= 0) continue;
    const float d = std::fabs(enemy->posX - player->posX) + 2 * std::fabs(enemy->posY - player->posY);
    if (nearest == nullptr || d < best) {
      nearest = enemy.get();
      best = d;
    }
  }
  Randomly({{Key::E, 0.01}, {Key::I, 0.01}, {Key::O, 0.01}, {Key::P, 0.01}});
  if (nearest == nullptr) return;
  if (best > 90.0f && !Chance(0.1)) {
    StepToward(player->posX, player->posY, nearest->posX, nearest->posY);
  } else {
    if (Chance(0.2)) StepToward(player->posX, player->posY, nearest->posX, nearest->posY);
    Tap(Key::Enter);
  }
}
