// One story event frame on the real SDL backend (software renderer, 1280 x 720, off
// screen): the opening event on the lounge deck with Tiva and the commander, the deck's
// props, and a dialogue page typed out in full on both lines.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "bench/bench_support.h"
#include "event/dialogue_box.h"
#include "event/scene_event.h"
#include "platform/sdl/sdl_backend.h"

namespace {

class NoChange : public ISceneChanger {
 public:
  void ChangeScene(SceneId) override {}
};

// A step no script has: the scene keeps animating its area, props and actors, and the
// page stays as set.
constexpr int kHoldStep = 999;

void Frame(Scene_Event& scene) {
  Sys_ClearScreen();
  scene.update();
  scene.draw();
  Sys_Present();  // the renderer may batch: presenting makes it draw
}

void BM_EventFrame(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  Sys_RegisterFontFile("Font/mplus-1c-black.ttf");
  Sys_RegisterFontFile("Font/mplus-1c-medium.ttf");
  NoChange changer;
  Progress.eventNumber = 0;
  auto scene = std::make_unique<Scene_Event>(&changer);
  scene->initialise();
  for (int i = 0; i < Scene_Event::kStillFrames; ++i) Frame(*scene);
  scene->step = kHoldStep;
  scene->blackAlpha = 0;
  scene->followX = 500.0f;
  scene->followY = 1300.0f;
  scene->actors[1].x = 520.0f;
  scene->actors[1].y = 1400.0f;
  scene->SetActorAnim(0, 20, 2, 0, 0);
  scene->SetActorAnim(1, 15, 2, 4, 1);
  scene->textBoxShown = true;
  DialogueBox& box = DialogueBox::Instance();
  box.SetSpeaker("指揮官");
  std::string page;
  for (int i = 0; i < 5; ++i) page += "地上にはヴィスがいる。奴らを退け、マグセルを持ち帰れ。";
  box.SetMessage(page);
  KeyCounter[0x1C] = 1;
  box.Update();  // Enter: the whole page at once
  KeyCounter[0x1C] = 0;
  for (int i = 0; i < 120; ++i) Frame(*scene);

  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Frame(*scene);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["line2_bytes"] = static_cast<double>(DoubleByteWidth(box.line2));
  scene->finalise();
}
BENCHMARK(BM_EventFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
