#pragma once

#include "dialogs/RewardedAdDialog.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <functional>

namespace zo::detail {
class ButtonEx;
}
class MultilingualLabel;

/// The gift for a rewarded ad, opened when the play screen's gift bar fills. A completed ad runs
/// the reward callback while the dialog still shows, then hides it; a failed one shows the message
/// box at once over the open dialog. Declining shows an interstitial once the dialog has gone.
/// While an ad runs, the no button and a tap outside are ignored.
class LuckyGiftDialog : public RewardedAdDialog,
                        public engine::NodeLoaderListener,
                        public engine::MemberVariableAssigner,
                        public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "LuckyGiftDialog";

  static LuckyGiftDialog* openNode();
  static LuckyGiftDialog* create();

  bool init() override;

  LuckyGiftDialog* setCallBack(const std::function<void()>& callback);
  void onWatchAdButtonPressed();
  void onNoButtonPressed();

  void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

 private:
  MultilingualLabel* lblContent_ = nullptr;
  zo::detail::ButtonEx* watchButton_ = nullptr;
  std::function<void()> callBack_;
};
