// A scene that writes its lifecycle into a shared journal, for tests of the scene
// manager and the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_mgr.h"

struct ProbeJournal {
  std::vector<std::string> entries;
  // Runs inside every probe's update, after it is journaled.
  std::function<void(ISceneChanger*)> onUpdate;
  int serial = 0;

  SceneFactory Factory();
};

class ProbeScene : public BaseScene {
 public:
  ProbeScene(ISceneChanger* changer, ProbeJournal* journal, SceneId id, int serial)
      : BaseScene(changer), journal(journal),
        tag(std::to_string(static_cast<int>(id)) + "#" + std::to_string(serial)) {
    Log("construct");
  }
  ~ProbeScene() override { Log("destroy"); }
  void initialise() override { Log("initialise"); }
  void finalise() override { Log("finalise"); }
  void update() override {
    Log("update");
    if (journal->onUpdate) journal->onUpdate(sceneChanger);
  }
  void draw() override { Log("draw"); }
  void reload() override { Log("reload"); }

 private:
  void Log(const char* what) { journal->entries.push_back(tag + "." + what); }
  ProbeJournal* journal;
  std::string tag;
};

inline SceneFactory ProbeJournal::Factory() {
  return [this](SceneId id, ISceneChanger* changer) {
    return std::make_unique<ProbeScene>(changer, this, id, serial++);
  };
}
