#include <zo/ui/Dialog.hpp>
#include <zo/ui/DialogTransitions.hpp>
#include <zo/ui/ScreenCapture.hpp>

#include <climits>

#include <engine/Director.hpp>
#include <engine/EaseElasticIn.hpp>
#include <engine/EaseElasticOut.hpp>
#include <engine/FadeIn.hpp>
#include <engine/FadeOut.hpp>
#include <engine/Log.hpp>
#include <engine/MoveBy.hpp>
#include <engine/RemoveSelf.hpp>
#include <engine/Sequence.hpp>
#include <engine/Sprite.hpp>

namespace zo {

ui::Dialog* addHorizontalTransition(ui::Dialog* dialog, float duration, float period) {
  ENGINE_ASSERT(dialog != nullptr, "a dialog");
  if (!dialog) return nullptr;
  dialog->addDialogWillShowCallback(
      [](ui::Dialog* d) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        d->setPosition(-0.5f * window.width, 0.5f * window.height);
      },
      0);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  auto* move = engine::MoveBy::create(duration, engine::Vec2(window.width, 0));
  dialog->addShowingTransition(engine::EaseElasticOut::create(move->clone(), period));
  dialog->addHidingTransition(engine::EaseElasticIn::create(move->clone(), period));
  return dialog;
}

ui::Dialog* addBlurBackground(ui::Dialog* dialog, float fadeDuration, float scale, int radius) {
  ENGINE_ASSERT(dialog != nullptr, "a dialog");
  if (!dialog) return nullptr;
  dialog->addDialogWillShowCallback(
      [fadeDuration, scale, radius](ui::Dialog* d) {
        engine::Node* container = d->getContainer();
        engine::Sprite* sprite = captureBlurredScreenInPoints(scale, radius, 1);
        if (!sprite || !container) return;
        sprite->setScale(1.0f / scale);
        sprite->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        sprite->setName(kBlurredBackgroundName);
        sprite->setOpacity(0);
        sprite->runAction(engine::FadeIn::create(fadeDuration));
        container->addChild(sprite, INT_MIN);
      },
      0);
  dialog->addDialogWillHideCallback(
      [fadeDuration](ui::Dialog* d) {
        engine::Node* container = d->getContainer();
        engine::Node* sprite = container ? container->getChildByName(kBlurredBackgroundName) : nullptr;
        ENGINE_ASSERT(sprite != nullptr, "the blurred backdrop is in the container");
        if (!sprite) return;
        sprite->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(fadeDuration),
                                                                 engine::RemoveSelf::create()));
      },
      0);
  return dialog;
}

}  // namespace zo
