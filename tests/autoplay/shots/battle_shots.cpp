// Each battle played by the pilot from the loadout of its mission. `battles` keeps the
// frame with the most enemies and attack objects on the screen, the moment that shows
// best what the battle asks of a player; `wins` plays on to the clear and keeps the frame
// that shows the reward, so a picture proves the battle was won.
#include <cstdio>
#include <string>

#include "battle/scene_battle.h"
#include "chara/attack_manager.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/autoplay/pilot/battle_pilot.h"
#include "tests/autoplay/pilot/battle_start.h"
#include "tests/autoplay/shots/shot_modes.h"
#include "tests/autoplay/shots/shot_session.h"
#include "world/area_mgr.h"

namespace {

// Half a minute of play covers the first waves, where the floor is fullest; more costs
// minutes of software drawing per battle.
constexpr int kFrameLimit = 60 * 30;
// The same bounds as the battles test: a battle not won by then is reported as such.
constexpr int kWinFrameLimit = 144000;
constexpr int kWinMaxRestarts = 3;
// The reward is paid at 30 frames into the clear; by 40 its figure has settled.
constexpr int kClearShotTimer = 40;

bool OnScreen(float x, float y) {
  int sx = 0;
  int sy = 0;
  WorldToScreen(x, y, &sx, &sy);
  return sx >= 0 && sx < 1280 && sy >= 0 && sy < 720;
}

// Living enemies and attack objects of either side inside the picture.
int Busyness(const Scene_Battle& battle) {
  int n = 0;
  for (const auto& e : battle.Enemies()) {
    if (e->hp > 0 && OnScreen(e->posX, e->posY)) ++n;
  }
  AttackManager& objects = AttackManager::Instance();
  for (int i = 0; i < objects.ObjectCount(); ++i) {
    const AttackObject& o = objects.ObjectAt(i);
    if (OnScreen(o.posX, o.posY)) ++n;
  }
  return n;
}

struct ShotResult {
  bool written = false;
  bool won = false;
  int frames = 0;
  int restarts = 0;
  int busiest = -1;
  int busiestFrame = 0;
};

enum class Moment { Busiest, Won };

ShotResult ShootBattle(int battleNo, Moment moment, const ShotOptions& options) {
  ShotResult r;
  SetUpProgress(battleNo, kBattleLoadouts[battleNo - 1]);
  ShotSession session;
  if (!session.Start(options.seed, StartInBattle())) return r;
  char name[32];
  std::snprintf(name, sizeof name, moment == Moment::Won ? "battle_%02d_won.png" : "battle_%02d.png", battleNo);
  const std::filesystem::path file = options.out / name;
  const int frameLimit = moment == Moment::Won ? kWinFrameLimit : kFrameLimit;
  BattlePilot pilot(options.seed);
  KeyPlan keys;
  while (session.FrameCount() < frameLimit && pilot.Restarts() <= kWinMaxRestarts) {
    const auto* battle = dynamic_cast<const Scene_Battle*>(session.Current());
    if (battle == nullptr) break;
    if (battle->State() == BattleState::Cleared) r.won = true;
    pilot.Plan(*battle, keys);
    if (!session.Frame(keys.Finish())) break;
    battle = dynamic_cast<const Scene_Battle*>(session.Current());
    if (battle == nullptr) continue;
    if (moment == Moment::Won) {
      if (battle->State() == BattleState::Cleared && battle->ClearTimer() == kClearShotTimer) {
        r.won = true;
        r.busiestFrame = session.FrameCount();
        r.written = session.Save(file);
        break;
      }
      continue;
    }
    if (battle->State() != BattleState::Running) continue;
    const int busy = Busyness(*battle);
    if (busy > r.busiest) {
      r.busiest = busy;
      r.busiestFrame = session.FrameCount();
      r.written = session.Save(file);
    }
  }
  r.frames = session.FrameCount();
  r.restarts = pilot.Restarts();
  session.Stop();
  return r;
}

bool ParseRange(const ShotOptions& options, int* first, int* last) {
  *first = 1;
  *last = 20;
  if (!options.args.empty()) *first = *last = std::stoi(options.args[0]);
  if (options.args.size() > 1) *last = std::stoi(options.args[1]);
  if (*first < 1 || *last > 20 || *first > *last) {
    std::fprintf(stderr, "tiva-autoplay-shots: battles are numbered 1 to 20\n");
    return false;
  }
  return true;
}

int ShootBattles(const ShotOptions& options, Moment moment) {
  int first = 0;
  int last = 0;
  if (!ParseRange(options, &first, &last)) return 2;
  int failures = 0;
  for (int b = first; b <= last; ++b) {
    const ShotResult r = ShootBattle(b, moment, options);
    if (moment == Moment::Won) {
      std::printf("battle %2d: %s, %d frames, %d restarts%s\n", b, r.won ? "won" : "NOT won", r.frames, r.restarts,
                  r.written ? ", picture of the clear" : " (no picture)");
    } else {
      std::printf("battle %2d: %s, %d frames, %d restarts, busiest %d at frame %d%s\n", b, r.won ? "won" : "not won",
                  r.frames, r.restarts, r.busiest, r.busiestFrame, r.written ? "" : " (no picture)");
    }
    if (!r.written) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int RunBattleShots(const ShotOptions& options) { return ShootBattles(options, Moment::Busiest); }

int RunWinShots(const ShotOptions& options) { return ShootBattles(options, Moment::Won); }
