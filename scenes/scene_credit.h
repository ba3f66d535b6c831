// One still page of credits for the music, the sounds and the fonts; a key fades back
// to the title while the title music keeps playing.
#pragma once

#include <cstdint>

#include "app/scene.h"

enum class CreditState : int32_t { FadeIn = 0, Shown = 1, FadeOut = 2 };

class Scene_Credit : public BaseScene {
 public:
  explicit Scene_Credit(ISceneChanger* changer) : BaseScene(changer) {}

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  CreditState State() const { return state; }
  int FadeAlpha() const { return fadeAlpha; }

 private:
  void LoadResources();

  CreditState state = CreditState::FadeIn;
  int32_t blackImage = -1;
  int32_t sectionFont = -1;
  int32_t largeFont = -1;
  int32_t smallFont = -1;
  int32_t fadeAlpha = 255;
};
