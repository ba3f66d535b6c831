// The options: music volume and windowed or full-screen display. Opened from the
// title or the lounge, and returns to whichever opened it (ConfigReturn).
#pragma once

#include <cstdint>

#include "app/scene.h"
#include "scenes/config_keys_page.h"

enum class ConfigState : int32_t { FadeIn = 0, Active = 1, FadeOut = 2, Leave = 3 };

class Scene_Config : public BaseScene {
 public:
  explicit Scene_Config(ISceneChanger* changer) : BaseScene(changer) {}

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  ConfigState State() const { return state; }
  int Cursor() const { return cursor; }
  int FadeAlpha() const { return fadeAlpha; }
  const config_keys::KeysPage& Keys() const { return keysPage; }

 private:
  // The rows after these two are on a second page (config_more_rows.h).
  enum Row : int32_t { BgmRow = 0, WindowRow = 1, FirstMoreRow = 2 };

  void LoadResources();
  void UpdateActive();
  void DrawWindowRow();
  void UpdateMoreRows();

  ConfigState state = ConfigState::FadeIn;
  int32_t bgImage = -1;
  int32_t barImage = -1;
  int32_t pointImage = -1;
  int32_t blackImage = -1;
  int32_t titleFont = -1;
  int32_t labelFont = -1;
  int32_t choiceFont = -1;
  int32_t cursor = BgmRow;
  int32_t fadeAlpha = 255;
  config_keys::KeysPage keysPage;
};
