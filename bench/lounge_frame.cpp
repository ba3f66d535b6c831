// A lounge frame on the real SDL backend (software renderer, 1280 x 720, off screen): the
// deck with its props, the crew, the walking player and the status display.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
// TIVA_DRAW_HELPERS=0 times the renderer on the game's thread alone.
#include <benchmark/benchmark.h>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "bench/bench_support.h"
#include "lounge/scene_lounge.h"
#include "platform/sdl/sdl_backend.h"

namespace {

class NoChanger : public ISceneChanger {
 public:
  void ChangeScene(SceneId) override {}
};

// The deck before mission 2 (three of the crew), the player walking down-right through
// the middle of the floor, the fade-in over.
void BM_LoungeFrame(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  Progress.missionNumber = static_cast<int>(state.range(0));
  Progress.missionDone = 0;
  Progress.loungeHelpPending = 0;
  LoungeEntry = 2;
  NoChanger changer;
  Scene_Lounge lounge(&changer);
  lounge.initialise();
  Progress.loungeHelpPending = 0;
  for (auto& k : KeyCounter) k = 0;
  const auto frame = [&](int walkKey) {
    KeyCounter[walkKey] += 1;
    Sys_ClearScreen();
    lounge.update();
    lounge.draw();
    Sys_Present();
  };
  // Fade in, then walk back and forth along one diagonal so the camera keeps moving.
  for (int i = 0; i < 120; ++i) frame(Key::R);
  int step = 0;
  for (auto _ : state) {
    const int key = (step++ / 120) % 2 == 0 ? Key::A : Key::R;
    if (KeyCounter[key] == 0) KeyCounter[Key::A] = KeyCounter[Key::R] = KeyCounter[Key::D] = 0;
    frame(key);
  }
  state.counters["crew"] = static_cast<double>(lounge.characters.size());
  lounge.finalise();
}
BENCHMARK(BM_LoungeFrame)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
