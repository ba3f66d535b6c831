// Placeholder until this scene is built: it draws nothing and never leaves.
#pragma once

#include "app/scene.h"

class Scene_Config : public BaseScene {
 public:
  explicit Scene_Config(ISceneChanger* changer) : BaseScene(changer) {}
  void update() override {}
  void draw() override {}
};
