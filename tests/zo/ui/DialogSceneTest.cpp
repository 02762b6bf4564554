/*
 * Runs one dialog, read from a scene file, through two full rounds of opening and closing, once by
 * its button and once by a tap beside it. A counter scheduled on the screen underneath shows
 * whether that screen runs or is paused. The same dialog object serves both rounds and is left
 * open at the end, when its scene is replaced.
 */
#include "LoaderFixture.hpp"

#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/MoveBy.hpp>
#include <engine/RepeatForever.hpp>

namespace zo::ui {
namespace {

using testing::LoaderFixture;
using testing::TestDialog;

// A dialog read from a scene file, shown over a screen, closed by its OK button and by a tap
// outside, through the engine's test driver.
class DialogSceneTest : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    screen_ = engine::Node::create();
    screen_->setName("screen");
    scene_->addChild(screen_);
    screen_->schedule([this](float) { ++ticks_; }, "tick");
    driver_.step();
  }
  bool covered() const { return screen_->isPaused() && scene_->isPaused(); }

  engine::Node* screen_ = nullptr;
  int ticks_ = 0;
};

TEST_F(DialogSceneTest, OkAndATapOutsideCloseTheDialogAndTheScreenRunsAgain) {
  auto* dialog = dynamic_cast<TestDialog*>(read("test/Dialog"));
  ASSERT_NE(dialog, nullptr);
  // Without this reference the first did-hide could free the dialog that the second round shows
  // again.
  dialog->retain();
  ASSERT_NE(dialog->okButton, nullptr);
  ASSERT_NE(dialog->contentLabel, nullptr);
  EXPECT_EQ(dialog->contentLabel->getString(), "Are you sure?");
  EXPECT_EQ(dialog->okButton->getTitleText(), "OK");
  EXPECT_EQ(dialog->okButton->getParent(), dialog);

  struct Close {
    const char* name;
    std::function<void(engine::testing::Driver&, TestDialog*)> act;
    std::vector<std::string> calls;
  };
  const Close closes[] = {
      {"the OK button",
       [](auto& driver, TestDialog* d) { EXPECT_TRUE(driver.tapNode(d->okButton)); },
       {"TestDialog::onOkButtonPressed"}},
      {"a tap outside the panel", [](auto& driver, TestDialog*) { driver.tap(engine::Vec2(20, 20)); }, {}},
  };
  for (const auto& close : closes) {
    SCOPED_TRACE(close.name);
    dialog->calls.clear();
    dialog->show(Dialog::TopLevel);
    EXPECT_TRUE(covered());
    driver_.step();
    EXPECT_TRUE(dialog->isActive());
    // Taken once the dialog is up, so both the standstill while covered and the later growth are
    // measured from the same value.
    const int ticks = ticks_;
    driver_.step(3);
    EXPECT_EQ(ticks_, ticks) << "the covered screen is paused";
    driver_.tap(engine::Vec2(240, 160));
    EXPECT_TRUE(dialog->isActive()) << "a tap on the panel keeps it";

    close.act(driver_, dialog);
    // A tap outside closes the dialog without going through the OK handler, so that case expects
    // an empty list.
    EXPECT_EQ(dialog->calls, close.calls);
    // The hide starts inside the tap, which ends the active state at once; the node leaves its
    // parent only with the next frame.
    EXPECT_FALSE(dialog->isActive());
    driver_.step();
    EXPECT_EQ(dialog->getParent(), nullptr) << "hidden and out of the scene";
    EXPECT_EQ(LegacyDialogManager::getInstance()->getTopDialog(), nullptr);
    EXPECT_FALSE(covered());
    driver_.step(2);
    EXPECT_GT(ticks_, ticks) << "the screen runs again";
  }

  // Replaced with the dialog open: the scene takes the dialog with it (checked for leaks under
  // AddressSanitizer).
  dialog->show(Dialog::TopLevel);
  driver_.step();
  // Given up while the dialog is open, which leaves its lifetime to the scene that is about to be
  // replaced.
  dialog->release();
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  driver_.step(2);
}

}  // namespace
}  // namespace zo::ui
