// Scene lifecycle shared by every screen of the game.
#pragma once

#include <cstdint>

enum class SceneId : int32_t { Title = 0, Config = 1, Lounge = 2, Battle = 3, Event = 4, Credit = 5, None = 6 };

class Task {
 public:
  virtual ~Task() = default;
  virtual void initialise() {}
  virtual void finalise() {}
  virtual void update() = 0;
  virtual void draw() = 0;
  // Images and fonts die with a window-mode switch; scenes make them again here.
  virtual void reload() {}
};

class ISceneChanger {
 public:
  virtual ~ISceneChanger() = default;
  virtual void ChangeScene(SceneId next) = 0;
};

class BaseScene : public Task {
 public:
  explicit BaseScene(ISceneChanger* changer) : sceneChanger(changer) {}

 protected:
  ISceneChanger* sceneChanger;  // not owned
};
