#pragma once

#include "dialogs/RewardedAdDialog.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <functional>

/// The offer of a rewarded ad instead of the 5 gems a level costs. A completed ad runs the
/// result callback and leaves the dialog open (the callback replaces the screen); a failed one
/// shows the message box at once and makes the watch button usable again. While an ad runs, a
/// second watch, the no button and a tap outside are ignored.
class WatchAdsDialog : public RewardedAdDialog,
                       public engine::NodeLoaderListener,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "WatchAdsDialog";
  static constexpr const char* ScreenName = "watch_ads_gem_dialog";

  static WatchAdsDialog* openNode();
  static WatchAdsDialog* create();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  WatchAdsDialog* setResultCallBack(const std::function<void()>& callback);
  void onWatchAdsButtonPressed();
  void onNoButtonPressed();

  void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
  bool onAssignMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

 private:
  std::function<void()> resultCallBack_;
};
