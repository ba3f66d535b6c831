// The game composed: every scene class, built by its id. The scene manager calls this
// through the declaration in app/scene_mgr.h, so the shell below never names a scene.
#include "app/scene_mgr.h"
#include "battle/scene_battle.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_config.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"

std::unique_ptr<Task> CreateScene(SceneId id, ISceneChanger* changer) {
  switch (id) {
    case SceneId::Config: return std::make_unique<Scene_Config>(changer);
    case SceneId::Lounge: return std::make_unique<Scene_Lounge>(changer);
    case SceneId::Battle: return std::make_unique<Scene_Battle>(changer);
    case SceneId::Event: return std::make_unique<Scene_Event>(changer);
    case SceneId::Credit: return std::make_unique<Scene_Credit>(changer);
    case SceneId::Title:
    case SceneId::None: break;
  }
  return std::make_unique<Scene_Title>(changer);
}
