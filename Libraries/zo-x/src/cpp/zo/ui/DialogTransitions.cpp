#include <zo/ui/Dialog.hpp>
#include <zo/ui/DialogTransitions.hpp>

#include <engine/Director.hpp>
#include <engine/EaseElasticIn.hpp>
#include <engine/EaseElasticOut.hpp>
#include <engine/Log.hpp>
#include <engine/MoveBy.hpp>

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

}  // namespace zo
