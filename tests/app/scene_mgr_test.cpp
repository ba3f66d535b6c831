#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_mgr.h"
#include "tests/support/headless_fixture.h"

namespace {

std::vector<std::string> journal;

// A scene that writes its lifecycle into the journal, tagged with its id and serial.
class ProbeScene : public BaseScene {
 public:
  ProbeScene(ISceneChanger* changer, SceneId id, int serial)
      : BaseScene(changer), tag(std::to_string(static_cast<int>(id)) + "#" + std::to_string(serial)) {
    journal.push_back(tag + ".construct");
  }
  ~ProbeScene() override { journal.push_back(tag + ".destroy"); }
  void initialise() override { journal.push_back(tag + ".initialise"); }
  void finalise() override { journal.push_back(tag + ".finalise"); }
  void update() override { journal.push_back(tag + ".update"); }
  void draw() override { journal.push_back(tag + ".draw"); }
  void reload() override { journal.push_back(tag + ".reload"); }
  void Request(SceneId next) { sceneChanger->ChangeScene(next); }
  std::string tag;
};

class SceneMgrTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    journal.clear();
    serial = 0;
  }
  SceneFactory Factory() {
    return [this](SceneId id, ISceneChanger* changer) {
      return std::make_unique<ProbeScene>(changer, id, serial++);
    };
  }
  int serial = 0;
};

TEST_F(SceneMgrTest, ConstructionBuildsTheTitleWithoutInitialisingIt) {
  SceneMgr mgr(Factory());
  EXPECT_EQ(journal, (std::vector<std::string>{"0#0.construct"}));
  EXPECT_EQ(mgr.Pending(), SceneId::None);
}

TEST_F(SceneMgrTest, SwitchRunsOldFinaliseThenNewSceneInitialiseUpdateAndDrawInOneFrame) {
  SceneMgr mgr(Factory());
  mgr.initialise();
  journal.clear();
  mgr.ChangeScene(SceneId::Credit);
  mgr.update();
  mgr.draw();
  EXPECT_EQ(journal, (std::vector<std::string>{"0#0.finalise", "0#0.destroy", "5#1.construct",
                                               "5#1.initialise", "5#1.update", "5#1.draw"}));
}

TEST_F(SceneMgrTest, LastRequestBeforeTheUpdateWins) {
  SceneMgr mgr(Factory());
  mgr.ChangeScene(SceneId::Credit);
  mgr.ChangeScene(SceneId::Config);
  journal.clear();
  mgr.update();
  EXPECT_EQ(journal[2], "1#1.construct");
  EXPECT_EQ(mgr.Pending(), SceneId::None);
  journal.clear();
  mgr.update();  // nothing pending any more: no second switch
  EXPECT_EQ(journal, (std::vector<std::string>{"1#1.update"}));
}

TEST_F(SceneMgrTest, RequestingTheCurrentSceneBuildsAFreshOne) {
  SceneMgr mgr(Factory());
  mgr.ChangeScene(SceneId::Event);
  mgr.update();
  journal.clear();
  mgr.ChangeScene(SceneId::Event);
  mgr.update();
  EXPECT_EQ(journal, (std::vector<std::string>{"4#1.finalise", "4#1.destroy", "4#2.construct",
                                               "4#2.initialise", "4#2.update"}));
}

TEST_F(SceneMgrTest, RequestMadeByTheNewScenesFirstUpdateWaitsForTheNextFrame) {
  SceneMgr mgr(Factory());
  mgr.ChangeScene(SceneId::Lounge);
  mgr.update();
  static_cast<ProbeScene*>(mgr.Current())->Request(SceneId::Battle);
  journal.clear();
  mgr.draw();
  EXPECT_EQ(journal, (std::vector<std::string>{"2#1.draw"}));
  EXPECT_EQ(mgr.Pending(), SceneId::Battle);
}

TEST_F(SceneMgrTest, ForwardsReloadAndFinaliseToTheCurrentScene) {
  SceneMgr mgr(Factory());
  journal.clear();
  mgr.reload();
  mgr.finalise();
  EXPECT_EQ(journal, (std::vector<std::string>{"0#0.reload", "0#0.finalise"}));
}

TEST_F(SceneMgrTest, TheGameFactoryBuildsEverySceneId) {
  SceneMgr mgr;
  for (SceneId id : {SceneId::Title, SceneId::Config, SceneId::Lounge, SceneId::Battle, SceneId::Event,
                     SceneId::Credit}) {
    auto scene = CreateScene(id, &mgr);
    EXPECT_NE(scene, nullptr);
  }
}

}  // namespace
