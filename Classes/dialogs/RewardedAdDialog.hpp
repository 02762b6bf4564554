#pragma once

#include "dialogs/DialogBase.hpp"

#include <functional>
#include <memory>

class AdsManager;

/// The base of the dialogs with a rewarded-ad button: one ad at a time, a tap outside ignored
/// while it runs, and a flow that does nothing once the dialog is gone (it holds a weak copy of
/// the dialog's alive token).
class RewardedAdDialog : public DialogBase {
 public:
  /// Ignored while an ad runs; else the dialog base's.
  void onClickedOutside() override;
  bool isWatchingAd() const { return isWatchingAd_; }

 protected:
  /// Nothing while an ad runs; else marks the dialog busy and shows a rewarded ad through
  /// `adsManager_`: `onRewarded` on an ad watched to the end (the dialog stays busy), `onFailed`
  /// on any other result, after which the dialog is no longer busy.
  void watchRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed);
  /// Shown and no ad running: the other buttons act.
  bool isIdle() const { return !isWatchingAd_ && isActive(); }

  /// The ads service the ad is shown with; each dialog takes it when it needs it.
  std::shared_ptr<AdsManager> adsManager_;

 private:
  std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
  bool isWatchingAd_ = false;
};
