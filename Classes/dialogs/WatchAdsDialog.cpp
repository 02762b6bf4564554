/*
 * Offers a rewarded ad and hands the outcome to a result callback or the failure box. The ads
 * service is fetched once the enter transition has finished, before the base class uses it to show
 * the ad. The base's busy flag decides whether a button press has any effect.
 */
#include "dialogs/WatchAdsDialog.hpp"

#include "dialogs/AdFlows.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/Create.hpp>

WatchAdsDialog* WatchAdsDialog::openNode() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(true);
  library->registerNodeLoader("WatchAdsDialog", zo::GenericLoader<WatchAdsDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<WatchAdsDialog>(library, SceneFile);
}

WatchAdsDialog* WatchAdsDialog::create() { return engine::createDefault<WatchAdsDialog>(); }

bool WatchAdsDialog::init() {
  DialogBase::init();
  play_dialogs::addBlackLayer(this);
  return true;
}

void WatchAdsDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  play_dialogs::trackScreen(ScreenName);
  adsManager_ = ad_flow::service();
}

void WatchAdsDialog::onExit() {
  DialogBase::onExit();
  // Pops the screen name pushed when the enter transition finished.
  play_dialogs::untrackScreen();
}

WatchAdsDialog* WatchAdsDialog::setResultCallBack(const std::function<void()>& callback) {
  resultCallBack_ = callback;
  return this;
}

void WatchAdsDialog::onWatchAdsButtonPressed() {
  play_dialogs::playClick();
  // The click has already sounded, but a press during a running ad starts nothing. After a failure
  // the box is shown first, then the base makes the button usable again.
  watchRewardedAd(
      [this] {
        if (resultCallBack_) resultCallBack_();
      },
      [] { play_dialogs::showFailureBox(); });
}

void WatchAdsDialog::onNoButtonPressed() {
  play_dialogs::playClick();
  // Hides only when shown and with no ad running, so the dialog stays up for the ad's result.
  if (isIdle()) hide();
}

engine::SEL_MenuHandler WatchAdsDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<WatchAdsDialog>(
      this, selector,
      {{"WatchAdsDialog::onWatchAdsButtonPressed", &WatchAdsDialog::onWatchAdsButtonPressed},
       {"WatchAdsDialog::onNoButtonPressed", &WatchAdsDialog::onNoButtonPressed}});
}
