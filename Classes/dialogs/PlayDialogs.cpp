/*
 * Backs the play dialogs with shared pieces. A dialog's openNode takes a fresh loader library from
 * here, adds its own class loader and reads its scene file through it; its init picks one of the
 * two black backdrops, which are built only when the dialog is about to show. Screen tracking is a
 * push that needs a matching pop. The failure helpers build on one another, from an unshown box to
 * a shown one to one with a follow-up step.
 */
#include "dialogs/PlayDialogs.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "analytics/ScreenManager.hpp"
#include "common/LanguageSwitcher.hpp"
#include "common/MultilingualButton.hpp"
#include "common/MultilingualLabel.hpp"
#include "common/SceneNodeLoader.hpp"
#include "dialogs/DialogBase.hpp"
#include "dialogs/PopupDialog.hpp"
#include "managers/GSoundMusic.hpp"
#include "scenes/BoosterScene.hpp"

#include <zo/core/ServiceLocator.hpp>
#include <zo/ui/Dialog.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Director.hpp>
#include <engine/FadeTo.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Log.hpp>

namespace play_dialogs {

namespace {

engine::LayerColor* windowLayer(std::uint8_t opacity) {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  return engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity), window.width, window.height);
}

}  // namespace

engine::NodeLoaderLibrary* newLibrary(bool widgetLoader) {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader());
  library->registerNodeLoader("MultilingualLabel", SceneNodeLoader<MultilingualLabel>::loader());
  library->registerNodeLoader("MultilingualButton", SceneNodeLoader<MultilingualButton>::loader());
  library->registerNodeLoader("Text", zo::UiTextLoader::loader());
  library->registerNodeLoader("Button", zo::UiButtonLoader::loader());
  if (widgetLoader) library->registerNodeLoader("Widget", zo::UiWidgetLoader::loader());
  return library;
}

void playClick() { GSoundMusic::getInstance()->playEffect("button-click.wav", false); }

void trackScreen(const char* name) {
  // The open event below is sent even when no screen manager is registered; only the push depends
  // on the service.
  if (auto screens = zo::core::ServiceLocator::impl_.getService<ScreenManager>()) screens->pushScreen(name);
  AnalyticsUtils::trackEvent(OpenEvent{});
}

void untrackScreen() {
  if (auto screens = zo::core::ServiceLocator::impl_.getService<ScreenManager>()) screens->popScreen();
}

// The layer is made inside the callback, so it takes the window size at show time. Child order -1
// puts it behind the container's children of order 0 and up.
void addBlackLayer(zo::ui::Dialog* dialog) {
  dialog->addDialogWillShowCallback(
      [](zo::ui::Dialog* shown) {
        if (engine::Node* container = shown->getContainer())
          container->addChild(windowLayer(DialogBase::DimmingOpacity), -1);
      },
      0);
}

void addFadingBlackLayer(zo::ui::Dialog* dialog) {
  dialog->addDialogWillShowCallback(
      [](zo::ui::Dialog* shown) {
        engine::LayerColor* layer = windowLayer(0);
        layer->setName(DialogBase::DimmingLayerName);
        layer->runAction(engine::FadeTo::create(DialogBase::DimmingDuration, DialogBase::DimmingOpacity));
        if (engine::Node* container = shown->getContainer()) container->addChild(layer, -1);
      },
      0);
}

PopupDialog* failureBox() {
  PopupDialog* box = PopupDialog::dialog();
  ENGINE_ASSERT(box != nullptr, "the message box's scene file gives a message box");
  // This check stays beside the assertion so that setContent is never reached through a null box.
  if (!box) return nullptr;
  auto* texts = LanguageSwitcher::getInstance();
  return box->setContent(texts->getText(texts->getCurrentLanguage(), "watch_ads_failed"));
}

PopupDialog* showFailureBox() {
  PopupDialog* box = failureBox();
  if (box) box->show(zo::ui::Dialog::TopLevel);
  return box;
}

void showOrBoosterScreen(zo::ui::Dialog* dialog) {
  ENGINE_ASSERT(dialog != nullptr, "the next dialog's scene file gives the dialog");
  if (dialog) {
    dialog->show(zo::ui::Dialog::TopLevel);
  } else {
    // With no dialog to show, the flow still ends on a screen.
    BoosterScene::openScene();
  }
}

// Exactly one path takes `next`: the box's did-hide callback, or the direct call when there is no
// box. It must not be empty, since calling an empty std::function throws.
void showFailureBoxThen(std::function<void()> next) {
  PopupDialog* box = showFailureBox();
  if (box) {
    box->addDialogDidHideCallback([next = std::move(next)](zo::ui::Dialog*) { next(); }, 0);
  } else {
    next();
  }
}

}  // namespace play_dialogs
