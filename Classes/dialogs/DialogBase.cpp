/*
 * Assembles a dialog's look once, in init, from the style queries a derived class overrides. The
 * queries are virtual and are asked in init rather than in the constructor, where the overrides
 * would not be reached yet. Slide, pop-out, fixed dimming and blur are tested independently, so
 * several can be active together.
 */
#include "dialogs/DialogBase.hpp"

#include "managers/GSoundMusic.hpp"

#include <zo/ui/DialogTransitions.hpp>

#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/EaseElasticIn.hpp>
#include <engine/EaseElasticOut.hpp>
#include <engine/FadeOut.hpp>
#include <engine/FadeTo.hpp>
#include <engine/LayerColor.hpp>
#include <engine/ScaleTo.hpp>

namespace {

// The opacity is narrowed to 8 bits, so it must lie within 0 to 255.
engine::LayerColor* blackLayer(int opacity) {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  return engine::LayerColor::create(engine::Color4B(0, 0, 0, static_cast<std::uint8_t>(opacity)), window.width,
                                    window.height);
}

}  // namespace

DialogBase::~DialogBase() = default;

bool DialogBase::init() {
  if (!Dialog::init()) return false;
  setTouchEnabled(true);
  setSwallowTouches(true);
  setPropagateTouchEvents(true);
  setEnabled(true);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  if (!isFullscreen()) setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
  if (useTransition()) zo::addHorizontalTransition(this, TransitionDuration, TransitionRatio);
  if (usePopOutTransition()) {
    setPosition(engine::Vec2(window.width / 2, window.height / 2));
    // These delays move nothing themselves. They last as long as the scale actions started in the
    // callbacks below, so the durations must change together.
    addShowingTransition(engine::DelayTime::create(PopOutShowDuration));
    addHidingTransition(engine::DelayTime::create(PopOutHideDuration));
    addDialogWillShowCallback(
        [](zo::ui::Dialog* dialog) {
          // ScaleTo starts from the current scale, so the dialog has to be at 0 before the action
          // runs.
          dialog->setScale(0);
          dialog->runAction(
              engine::EaseElasticOut::create(engine::ScaleTo::create(PopOutShowDuration, 1.0f), PopOutPeriod));
          // Starts transparent and reaches opacity 150 in 0.2 s, before the 0.3 s growth ends. The
          // name lets the hide callback find it again.
          engine::LayerColor* layer = blackLayer(0);
          layer->setName(DimmingLayerName);
          layer->runAction(engine::FadeTo::create(DimmingDuration, DimmingOpacity));
          if (engine::Node* container = dialog->getContainer()) container->addChild(layer, -1);
        },
        0);
    addDialogWillHideCallback(
        [](zo::ui::Dialog* dialog) {
          dialog->runAction(
              engine::EaseElasticIn::create(engine::ScaleTo::create(PopOutHideDuration, 0.0f), PopOutPeriod));
          engine::Node* container = dialog->getContainer();
          if (engine::Node* layer = container ? container->getChildByName(DimmingLayerName) : nullptr) {
            layer->runAction(engine::FadeOut::create(PopOutHideDuration));
          }
        },
        0);
  }
  // This layer has no name, so the pop-out's hide callback does not fade it.
  if (fadeBackground()) {
    addDialogWillShowCallback(
        [](zo::ui::Dialog* dialog) {
          if (engine::Node* container = dialog->getContainer()) container->addChild(blackLayer(FixedDimOpacity), -1);
        },
        0);
  }
  if (blurBackground()) zo::addBlurBackground(this, fadeBlurBackground() ? FadingDuration : 0.0f, 0.25f, 3);
  return true;
}

// Pausing here pairs with resuming in onExit; an override of either must call this version, or the
// effects stay out of step.
void DialogBase::onEnter() {
  Dialog::onEnter();
  GSoundMusic::getInstance()->pauseAllEffects();
}

void DialogBase::onExit() {
  Dialog::onExit();
  GSoundMusic::getInstance()->resumeAllEffects();
}
