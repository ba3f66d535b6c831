// The event's skip prompt names the key bound to skipping, or the pad's button after the
// pad, and reads as it always has on the shipped key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keys.h"
#include "app/platform.h"
#include "app/text.h"
#include "event/scene_event.h"
#include "platform/headless/headless.h"
#include "tests/event/event_fixture.h"

namespace {

class SkipPromptKeysTest : public EventTest {
 protected:
  void TearDown() override {
    Sys_SetControls(DefaultControls());
    headless::SetPadUsedLast(false);
    EventTest::TearDown();
  }
  // Every text the first frame of event 0 draws.
  std::vector<std::string> FirstFrameTexts() {
    auto scene = Start(0);
    headless::ClearCalls();
    scene->draw();
    std::vector<std::string> texts;
    for (const headless::Call& c : headless::CallsOf("Font_Draw")) texts.push_back(c.text);
    scene->finalise();
    return texts;
  }
};

TEST_F(SkipPromptKeysTest, ThePromptNamesTheSkipKeyOnlyWhenItDiffers) {
  struct Case {
    const char* what;
    int skipKey;  // -1: the shipped one
    bool pad;
    std::string prompt;
  };
  const Case cases[] = {
      {"shipped key", -1, false, "press space to skip"},
      {"rebound key", Key::Q, false, std::string("press ") + Sys_KeyName(Key::Q) + " to skip"},
      {"pad last", -1, true, std::string("press ") + Text("keys.pad.back") + " to skip"},
      // Another action moved away from its key changes nothing here.
      {"other action rebound", -2, false, "press space to skip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Controls controls = DefaultControls();
    if (c.skipKey >= 0) {
      ASSERT_TRUE(BindKey(controls, Action::Skip, c.skipKey));
    }
    if (c.skipKey == -2) {
      ASSERT_TRUE(BindKey(controls, Action::Dodge, Key::Q));
    }
    Sys_SetControls(controls);
    headless::SetPadUsedLast(c.pad);
    EXPECT_EQ(FirstFrameTexts(), std::vector<std::string>{c.prompt});
  }
}

}  // namespace
