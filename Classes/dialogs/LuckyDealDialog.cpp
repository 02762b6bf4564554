/*
 * Shows one offer in two forms, chosen by the deal's value. Zero is the trial, which runs the
 * callback by itself once the dialog has shown; any other value waits for a rewarded ad to be
 * completed. The deal is stored while the dialog is being created, because onNodeLoaded needs it
 * to pick the buttons. The caller hands over the callback after creation, so it has to do so
 * before the dialog has finished showing.
 */
#include "dialogs/LuckyDealDialog.hpp"

#include "common/MultilingualLabel.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "managers/GameSettings.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Create.hpp>

LuckyDealDialog* LuckyDealDialog::openNode(const TrialLuckyDeal& deal) {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(true);
  // The deal travels with the loader because create() takes it as an argument.
  library->registerNodeLoader("LuckyDealDialog", zo::GenericLoader<LuckyDealDialog, zo::UiWidgetLoader>::loader(deal));
  return play_dialogs::read<LuckyDealDialog>(library, SceneFile);
}

LuckyDealDialog* LuckyDealDialog::create(const TrialLuckyDeal& deal) {
  return engine::createWithInit<LuckyDealDialog>([&](LuckyDealDialog* dialog) { return dialog->initWithParams(deal); });
}

bool LuckyDealDialog::initWithParams(const TrialLuckyDeal& deal) {
  DialogBase::init();
  deal_ = deal;
  adsManager_ = ad_flow::service();
  zo::set<LuckyDealOffered>(true);
  play_dialogs::addBlackLayer(this);
  addDialogDidShowCallback(
      [this](zo::ui::Dialog*) {
        // callBack_ is looked up when the dialog has shown, not when this is registered, so a
        // callback set after creation still counts. With none set, the trial just shows.
        if (deal_ == 0 && callBack_) callBack_();
      },
      0);
  return true;
}

LuckyDealDialog* LuckyDealDialog::setCallBack(const std::function<void()>& callback) {
  callBack_ = callback;
  return this;
}

void LuckyDealDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // An ad offer keeps the text and buttons as the scene lays them out; only the trial swaps them.
  if (deal_ != 0) return;
  // The trial's text is a key, so that a language change keeps it.
  if (lblContent_) lblContent_->setKey(TrialKey);
  if (watchButton_) watchButton_->setVisible(false);
  if (noButton_) noButton_->setVisible(false);
  if (trailButton_) trailButton_->setVisible(true);
}

void LuckyDealDialog::onWatchAdButtonPressed() {
  play_dialogs::playClick();
  // Success hides the dialog first and then runs the callback. Failure leaves the offer open, so
  // the player can try again or decline.
  watchRewardedAd(
      [this] {
        hide();
        if (callBack_) callBack_();
      },
      [this] {
        // One message box per failure, shown when the offer closes.
        addDialogDidHideCallback([](zo::ui::Dialog*) { play_dialogs::showFailureBox(); }, 0);
      });
}

void LuckyDealDialog::onNoButtonPressed() { decline(); }

void LuckyDealDialog::onTrialButtonPressed() { decline(); }

// Shared by the no and trial buttons. The trial button gives no reward here, since its callback
// already ran when the dialog had shown.
void LuckyDealDialog::decline() {
  play_dialogs::playClick();
  if (isIdle()) hide();
}

bool LuckyDealDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, lblContent_) || SCENE_BIND(name, node, trailButton_) ||
         SCENE_BIND(name, node, watchButton_) || SCENE_BIND(name, node, noButton_);
}

engine::SEL_MenuHandler LuckyDealDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<LuckyDealDialog>(
      this, selector,
      {{"LuckyDealDialog::onWatchAdButtonPressed", &LuckyDealDialog::onWatchAdButtonPressed},
       {"LuckyDealDialog::onNoButtonPressed", &LuckyDealDialog::onNoButtonPressed},
       {"LuckyDealDialog::onTrialButtonPressed", &LuckyDealDialog::onTrialButtonPressed}});
}
