/*
 * Offers a reward for watching an ad and centres itself in the window each time it is about to
 * show. The caller sets the callback after opening the dialog; the watch button runs it when the
 * ad completes. The no button gives nothing and leaves an interstitial to follow the hiding.
 */
#include "dialogs/LuckyGiftDialog.hpp"

#include "common/MultilingualLabel.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>

LuckyGiftDialog* LuckyGiftDialog::openNode() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(true);
  library->registerNodeLoader("LuckyGiftDialog", zo::GenericLoader<LuckyGiftDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<LuckyGiftDialog>(library, SceneFile);
}

LuckyGiftDialog* LuckyGiftDialog::create() { return engine::createDefault<LuckyGiftDialog>(); }

bool LuckyGiftDialog::init() {
  DialogBase::init();
  play_dialogs::addBlackLayer(this);
  // Done at show time and not in init, so that the content size in force then is used. A 600 x 400
  // dialog in a 720 x 1280 window goes to (60, 440).
  addDialogWillShowCallback(
      [](zo::ui::Dialog* dialog) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Size size = dialog->getContentSize();
        dialog->setPosition(engine::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
      },
      0);
  adsManager_ = ad_flow::service();
  return true;
}

LuckyGiftDialog* LuckyGiftDialog::setCallBack(const std::function<void()>& callback) {
  callBack_ = callback;
  return this;
}

void LuckyGiftDialog::onWatchAdButtonPressed() {
  play_dialogs::playClick();
  // On failure the dialog is not hidden, so the ad can be tried again. That callback captures
  // nothing and needs no dialog to run.
  watchRewardedAd(
      [this] {
        if (callBack_) callBack_();
        hide();
      },
      [] { play_dialogs::showFailureBox(); });
}

void LuckyGiftDialog::onNoButtonPressed() {
  play_dialogs::playClick();
  if (!isIdle()) return;
  // The dialog is gone by the time the interstitial answers: the flow holds nothing of it.
  std::shared_ptr<AdsManager> ads = adsManager_;
  // Registered before hide() so that it is in place when the hiding ends. The shared pointer in
  // the capture keeps the ads manager alive until then, and the null callback means nothing waits
  // for the interstitial's result.
  addDialogDidHideCallback([ads](zo::ui::Dialog*) { ad_flow::interstitial(ads, std::nullopt, nullptr); }, 0);
  hide();
}

bool LuckyGiftDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  // Only the text and the watch button are bound; any other name is reported as not taken.
  return SCENE_BIND(name, node, lblContent_) || SCENE_BIND(name, node, watchButton_);
}

engine::SEL_MenuHandler LuckyGiftDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<LuckyGiftDialog>(
      this, selector,
      {{"LuckyGiftDialog::onWatchAdButtonPressed", &LuckyGiftDialog::onWatchAdButtonPressed},
       {"LuckyGiftDialog::onNoButtonPressed", &LuckyGiftDialog::onNoButtonPressed}});
}
