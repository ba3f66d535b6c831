#include "app/scene_mgr.h"

SceneMgr::SceneMgr(SceneFactory factory) : factory(std::move(factory)) {
  scene = this->factory(SceneId::Title, this);
}

SceneMgr::~SceneMgr() = default;

void SceneMgr::ChangeScene(SceneId next) { nextScene = next; }

void SceneMgr::initialise() { scene->initialise(); }

void SceneMgr::finalise() { scene->finalise(); }

void SceneMgr::update() {
  if (nextScene != SceneId::None) {
    scene->finalise();
    scene.reset();
    scene = factory(nextScene, this);
    // Cleared before initialise, so a request made while the new scene starts up
    // waits for the following frame.
    nextScene = SceneId::None;
    scene->initialise();
  }
  scene->update();
}

void SceneMgr::draw() { scene->draw(); }

void SceneMgr::reload() { scene->reload(); }
