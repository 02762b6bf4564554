#pragma once

#include "dialogs/RewardedAdDialog.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <cstdint>
#include <functional>

namespace zo::detail {
class ButtonEx;
}
class MultilingualLabel;

/// 0: the free trial; any other value: the offer for a rewarded ad.
using TrialLuckyDeal = std::int32_t;

/// The lucky deal, offered once per level: its callback (the play screen's one-picture clear,
/// applied once the dialog has hidden) runs when the trial has finished showing, or after a
/// rewarded ad watched to the end. Making one marks the deal offered (data item 16). A failed ad
/// queues one message box for the dialog's hiding. While an ad runs, the other buttons and a tap
/// outside are ignored.
class LuckyDealDialog : public RewardedAdDialog,
                        public engine::NodeLoaderListener,
                        public engine::MemberVariableAssigner,
                        public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "LuckyDealDialog";
  static constexpr const char* TrialKey = "luckydeal_dialog_trial";

  static LuckyDealDialog* openNode(const TrialLuckyDeal& deal);
  static LuckyDealDialog* create(const TrialLuckyDeal& deal);

  virtual bool initWithParams(const TrialLuckyDeal& deal);

  LuckyDealDialog* setCallBack(const std::function<void()>& callback);
  void onWatchAdButtonPressed();
  void onNoButtonPressed();
  void onTrialButtonPressed();

  TrialLuckyDeal getDeal() const { return deal_; }
  MultilingualLabel* getContentLabel() const { return lblContent_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

 private:
  void decline();

  TrialLuckyDeal deal_ = 0;
  MultilingualLabel* lblContent_ = nullptr;
  zo::detail::ButtonEx* trailButton_ = nullptr;
  zo::detail::ButtonEx* watchButton_ = nullptr;
  zo::detail::ButtonEx* noButton_ = nullptr;
  std::function<void()> callBack_;
};
