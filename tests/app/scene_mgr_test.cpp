/*
 * Drives SceneMgr with a probe factory whose scenes append lifecycle events to a shared journal,
 * then checks the exact order of those events across construction, scene switches, reload and
 * finalise. ChangeScene only records a request, and update carries it out, so each test clears the
 * journal after setup and compares what the following update or draw produced. The last test uses
 * the game's own CreateScene instead and checks the concrete type built for each SceneId.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/scene_mgr.h"
#include "battle/scene_battle.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_config.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/probe_scene.h"

namespace {

using Journal = std::vector<std::string>;

class SceneMgrTest : public HeadlessTest {
 protected:
  // Shared by the manager's factory and the test body. Clearing entries mid-test drops only
  // earlier events, and setting onUpdate lets a probe scene's update call back into the manager.
  ProbeJournal probes;
};

TEST_F(SceneMgrTest, ConstructionBuildsTheTitleWithoutInitialisingIt) {
  SceneMgr mgr(probes.Factory());
  EXPECT_EQ(probes.entries, (Journal{"0#0.construct"}));
  EXPECT_EQ(mgr.Pending(), SceneId::None);
}

// All six events happen in one update and draw: the new scene is built and initialised before its
// first update, not a frame later.
TEST_F(SceneMgrTest, SwitchRunsOldFinaliseThenNewSceneInitialiseUpdateAndDrawInOneFrame) {
  SceneMgr mgr(probes.Factory());
  mgr.initialise();
  probes.entries.clear();
  mgr.ChangeScene(SceneId::Credit);
  mgr.update();
  mgr.draw();
  EXPECT_EQ(probes.entries, (Journal{"0#0.finalise", "0#0.destroy", "5#1.construct", "5#1.initialise",
                                     "5#1.update", "5#1.draw"}));
}

TEST_F(SceneMgrTest, LastRequestBeforeTheUpdateWins) {
  SceneMgr mgr(probes.Factory());
  mgr.ChangeScene(SceneId::Credit);
  mgr.ChangeScene(SceneId::Config);
  probes.entries.clear();
  mgr.update();
  // Index 2 because the title's finalise and destroy come first. Config, the later request, is
  // built, not Credit.
  EXPECT_EQ(probes.entries[2], "1#1.construct");
  EXPECT_EQ(mgr.Pending(), SceneId::None);
  probes.entries.clear();
  mgr.update();  // nothing pending any more: no second switch
  EXPECT_EQ(probes.entries, (Journal{"1#1.update"}));
}

TEST_F(SceneMgrTest, RequestingTheCurrentSceneBuildsAFreshOne) {
  SceneMgr mgr(probes.Factory());
  mgr.ChangeScene(SceneId::Event);
  mgr.update();
  probes.entries.clear();
  // The second number in each entry rises from 1 to 2, which shows a new instance replacing the
  // old one rather than the old one being reused.
  mgr.ChangeScene(SceneId::Event);
  mgr.update();
  EXPECT_EQ(probes.entries,
            (Journal{"4#1.finalise", "4#1.destroy", "4#2.construct", "4#2.initialise", "4#2.update"}));
}

TEST_F(SceneMgrTest, RequestMadeByTheNewScenesFirstUpdateWaitsForTheNextFrame) {
  SceneMgr mgr(probes.Factory());
  mgr.ChangeScene(SceneId::Lounge);
  probes.onUpdate = [](ISceneChanger* changer) { changer->ChangeScene(SceneId::Battle); };
  mgr.update();
  EXPECT_EQ(probes.entries.back(), "2#1.update");
  // A request made during the update that just switched stays pending instead of causing a second
  // switch in the same update.
  EXPECT_EQ(mgr.Pending(), SceneId::Battle);
  probes.onUpdate = nullptr;
  mgr.update();
  EXPECT_EQ(probes.entries.back(), "3#2.update");
}

TEST_F(SceneMgrTest, ForwardsReloadAndFinaliseToTheCurrentScene) {
  SceneMgr mgr(probes.Factory());
  probes.entries.clear();
  // No initialise was called first; reload and finalise still reach the title built by the
  // constructor.
  mgr.reload();
  mgr.finalise();
  EXPECT_EQ(probes.entries, (Journal{"0#0.reload", "0#0.finalise"}));
}

TEST_F(SceneMgrTest, TheGameFactoryBuildsEverySceneId) {
  // Default-constructed, so it serves only as the changer handed to each scene that CreateScene
  // builds.
  SceneMgr mgr;
  struct Case {
    SceneId id;
    std::type_index type;
  };
  const Case cases[] = {
      {SceneId::Title, typeid(Scene_Title)},   {SceneId::Config, typeid(Scene_Config)},
      {SceneId::Lounge, typeid(Scene_Lounge)}, {SceneId::Battle, typeid(Scene_Battle)},
      {SceneId::Event, typeid(Scene_Event)},   {SceneId::Credit, typeid(Scene_Credit)},
      {SceneId::None, typeid(Scene_Title)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    const std::unique_ptr<Task> scene = CreateScene(c.id, &mgr);
    ASSERT_NE(scene, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type. The None case expects Scene_Title
    // as well.
    EXPECT_EQ(std::type_index(typeid(*scene)), c.type);
  }
}

}  // namespace
