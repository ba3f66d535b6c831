// Owns the one current scene and switches scenes at the start of an update.
#pragma once

#include <functional>
#include <memory>

#include "app/scene.h"

// Builds the scene class named by `id` (0..5) with its constructor defaults; defined
// where the game is composed (game/scene_factory.cpp).
std::unique_ptr<Task> CreateScene(SceneId id, ISceneChanger* changer);

using SceneFactory = std::function<std::unique_ptr<Task>(SceneId, ISceneChanger*)>;

class SceneMgr : public ISceneChanger, public Task {
 public:
  // The factory is the game's own scene list; tests hand in probe scenes.
  explicit SceneMgr(SceneFactory factory = CreateScene);
  ~SceneMgr() override;

  void ChangeScene(SceneId next) override;  // the last request before the next update wins
  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  Task* Current() const { return scene.get(); }
  SceneId Pending() const { return nextScene; }

 private:
  SceneFactory factory;
  std::unique_ptr<Task> scene;
  SceneId nextScene = SceneId::None;
};
