// The game's dialog base (transitions, backdrops, touches, effects) and the message box read from
// the package's scene file, through the engine's test driver.

#include "game/support/GameFixture.hpp"

#include "dialogs/DialogBase.hpp"
#include "dialogs/PopupDialog.hpp"
#include "managers/GameSettings.hpp"

#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/Button.hpp>
#include <engine/Create.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>

#include <vector>

namespace {

// A dialog of the base with chosen style answers, 200 x 100.
class StyledDialog : public DialogBase {
 public:
  // The style and the size are set before init() runs, so anything init() asks of the two
  // overrides already gets the chosen answers.
  static StyledDialog* create(bool popOut, bool fade) {
    return engine::createWithInit<StyledDialog>([&](StyledDialog* d) {
      d->popOut_ = popOut;
      d->fade_ = fade;
      d->setContentSize(engine::Size(200, 100));
      d->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      return d->init();
    });
  }
  bool usePopOutTransition() const override { return popOut_; }
  bool fadeBackground() const override { return fade_; }

 private:
  bool popOut_ = false;
  bool fade_ = false;
};

// Looks among the children of the dialog's container, not of the dialog, and keeps their order.
// The dialog must be showing, since the container goes when it hides; the pointers are not
// retained.
std::vector<engine::LayerColor*> layers(zo::ui::Dialog* dialog) {
  std::vector<engine::LayerColor*> found;
  for (engine::Node* child : dialog->getContainer()->getChildren()) {
    if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) found.push_back(layer);
  }
  return found;
}

class DialogBaseTest : public gametest::GameFixture {};

TEST_F(DialogBaseTest, APopOutDialogGrowsOverTwoLayersAndShrinksAway) {
  StyledDialog* dialog = StyledDialog::create(true, true);
  // Keeps the dialog alive after hide(), which the second showing needs.
  dialog->retain();
  // -1 means "not yet"; the callbacks put in the driver's time. Both are set back at the end of
  // each round, or the second round's waits would end at once.
  double shown = -1, hidden = -1;
  dialog->addDialogDidShowCallback([&](zo::ui::Dialog*) { shown = driver_->time(); }, 0);
  dialog->addDialogDidHideCallback([&](zo::ui::Dialog*) { hidden = driver_->time(); }, 0);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first showing" : "shown again");
    const double start = driver_->time();
    dialog->show(zo::ui::Dialog::TopLevel);
    driver_->step();
    // One frame is a small part of the 0.3 s transition. In the second round this also shows that
    // the scale of 1 left by the first was reset.
    EXPECT_LT(dialog->getScale(), 0.5f) << "it grows from nothing each time";
    ASSERT_TRUE(driver_->stepUntil([&] { return shown >= 0; }, 60));
    // 0.3 s plus one frame is about 0.317 s; the tolerance of a frame and a half allows roughly
    // 0.292 to 0.342 s.
    EXPECT_NEAR(shown - start, 0.3 + 1.0 / 60, 1.5 / 60);
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(240, 160));

    const auto backdrops = layers(dialog);
    // Exactly two in both rounds: showing the dialog again must not pile up more layers. They
    // share the same z order, so the order in which they were added decides that the named one
    // comes first.
    ASSERT_EQ(backdrops.size(), 2u);
    EXPECT_EQ(backdrops[0]->getName(), DialogBase::DimmingLayerName);
    EXPECT_EQ(backdrops[0]->getOpacity(), 150);
    EXPECT_EQ(backdrops[0]->getLocalZOrder(), -1);
    EXPECT_EQ(backdrops[1]->getOpacity(), 128);
    EXPECT_EQ(backdrops[1]->getLocalZOrder(), -1);

    const double hideStart = driver_->time();
    dialog->hide();
    ASSERT_TRUE(driver_->stepUntil([&] { return hidden >= 0; }, 60));
    EXPECT_NEAR(hidden - hideStart, 0.2 + 1.0 / 60, 1.5 / 60);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the container is gone";
    shown = hidden = -1;
  }
  dialog->release();
}

TEST_F(DialogBaseTest, APlainDialogIsCentredAtOnceWithoutBackdropAndTakesEveryTouch) {
  // A touchable widget over the whole 480 x 320 screen: a tap that got past the dialog would be
  // counted here.
  auto* screen = engine::Widget::create();
  screen->setContentSize(engine::Size(480, 320));
  screen->setAnchorPoint(engine::Vec2::ZERO);
  screen->setTouchEnabled(true);
  int screenTaps = 0;
  screen->addClickEventListener([&](engine::Ref*) { ++screenTaps; });
  scene_->addChild(screen);

  StyledDialog* dialog = StyledDialog::create(false, false);
  dialog->show(zo::ui::Dialog::TopLevel);
  driver_->step(2);
  EXPECT_TRUE(dialog->isActive());
  EXPECT_EQ(dialog->getPosition(), engine::Vec2(240, 160));
  EXPECT_TRUE(layers(dialog).empty());

  // The dialog is 200 x 100 around (240, 160), so it covers x from 140 to 340 and y from 110 to
  // 210. The centre is inside it and (20, 20) is not.
  driver_->tap(engine::Vec2(240, 160));
  EXPECT_TRUE(dialog->isActive()) << "a tap inside keeps it";
  driver_->tap(engine::Vec2(20, 20));
  EXPECT_FALSE(dialog->isActive()) << "a tap outside hides it";
  EXPECT_EQ(screenTaps, 0) << "the screen beneath got neither tap";
  driver_->step(2);
  EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(DialogBaseTest, EffectsPauseOnTheStageOnlyWhileTheSoundIsOff) {
  struct Case {
    bool sound;
    std::vector<std::string> onEnter, onExit;
  };
  // With the sound on, entering does nothing and leaving resumes the effects; with it off,
  // entering pauses them and leaving does not resume them.
  const Case cases[] = {{true, {}, {"resumeAllEffects"}}, {false, {"pauseAllEffects"}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound ? "sound on" : "sound off");
    zo::set<SoundEnabled>(c.sound);
    // Reads the recorded calls and then clears them, so each use reports what happened since the
    // one before. Other audio calls are left out.
    auto calls = [&] {
      std::vector<std::string> names;
      for (const auto& call : driver_->audioCalls()) {
        if (call.name == "pauseAllEffects" || call.name == "resumeAllEffects") names.push_back(call.name);
      }
      driver_->clearAudioCalls();
      return names;
    };
    StyledDialog* dialog = StyledDialog::create(false, false);
    // Drops what was recorded up to here, so the first check covers the showing alone.
    driver_->clearAudioCalls();
    dialog->show(zo::ui::Dialog::TopLevel);
    driver_->step(2);
    EXPECT_EQ(calls(), c.onEnter);
    dialog->hide();
    driver_->step(2);
    EXPECT_EQ(calls(), c.onExit);
  }
}

class PopupDialogTest : public gametest::GameFixture {};

TEST_F(PopupDialogTest, OkActsOnlyOnceShownAndTheCallbackRunsAfterTheBoxHasGone) {
  PopupDialog* box = PopupDialog::dialog();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->getOkButton(), nullptr);
  ASSERT_NE(box->getContentLabel(), nullptr);
  EXPECT_EQ(box->getOkButton()->getTitleText(), "OK");
  int results = 0;
  bool hiddenBeforeResult = false;
  // The callback notes whether the box had already gone at the moment it ran, which could not be
  // told afterwards.
  box->setContent("The video could not be shown.")->setResultCallBack([&] {
    ++results;
    hiddenBeforeResult = box->getParent() == nullptr || !box->isActive();
  });
  // The callback and the checks use the box after it has hidden, so the test holds a reference
  // until the end.
  box->retain();
  EXPECT_EQ(box->getContentLabel()->getString(), "The video could not be shown.");

  box->show(zo::ui::Dialog::TopLevel);
  // show() has been called but no frame has run, so the box is not yet shown. The press must leave
  // no trace, not even the click sound.
  box->onOkButtonPressed();  // before did-show: nothing at all
  EXPECT_TRUE(effects().empty());
  driver_->step();
  ASSERT_TRUE(box->isActive());
  EXPECT_EQ(box->getPosition(), engine::Vec2(240, 160));
  auto backdrop = layers(box);
  ASSERT_EQ(backdrop.size(), 1u);
  // The box itself is in place after one frame while its single backdrop is still on the way to
  // 150, so OK can be used before the fade has ended.
  EXPECT_LT(backdrop[0]->getOpacity(), 150) << "the layer is still fading in";

  EXPECT_TRUE(driver_->tapNode(box->getOkButton()));
  // The tap has already started the hide. This second press must add neither a click nor a result,
  // which the single sound and the single result confirm.
  box->onOkButtonPressed();  // a second OK during the hide
  EXPECT_EQ(effects(), (std::vector<std::string>{"button-click.wav"}));
  EXPECT_EQ(results, 0) << "not before the box has gone";
  driver_->step(2);
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(hiddenBeforeResult);
  EXPECT_EQ(topDialog(), nullptr);
  box->release();
}

// Both boxes are shown before any frame runs. Both become active, the later one lies on top, and
// closing it uncovers the first. Neither is retained, so each pointer is last used while its box
// is still showing.
TEST_F(PopupDialogTest, TwoBoxesShownInOneFrameStackInOrder) {
  PopupDialog* first = PopupDialog::dialog();
  PopupDialog* second = PopupDialog::dialog();
  first->setContent("first")->show(zo::ui::Dialog::TopLevel);
  second->setContent("second")->show(zo::ui::Dialog::TopLevel);
  driver_->step(3);
  EXPECT_EQ(topDialog(), second);
  EXPECT_TRUE(first->isActive() && second->isActive());
  EXPECT_TRUE(driver_->tapNode(second->getOkButton()));
  driver_->step(2);
  EXPECT_EQ(topDialog(), first);
  EXPECT_TRUE(driver_->tapNode(first->getOkButton()));
  driver_->step(2);
  EXPECT_EQ(topDialog(), nullptr);
}

}  // namespace
