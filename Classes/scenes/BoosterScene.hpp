#pragma once

#include <engine/Layer.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <memory>

namespace engine {
class EventListenerCustom;
class Scale9Sprite;
class Scene;
class Text;
}  // namespace engine
namespace zo::detail {
class ButtonEx;
}
class AdsManager;

/// The screen before each level (scene file "BoosterScene"): the level on the play button, the
/// gem, hint and shuffle balances, one-unit hint and shuffle packs bought with gems, the shop, and
/// play, which costs 5 gems or, with none, a rewarded ad. Each entry resets the daily counters of
/// ad-rewarded boosters when the local day is new; each exit shows an interstitial.
class BoosterScene : public engine::Layer,
                     public engine::MemberVariableAssigner,
                     public engine::SelectorResolver,
                     public engine::NodeLoaderListener {
 public:
  static constexpr const char* TAG = "BoosterScene";
  static constexpr const char* SceneFile = "BoosterScene";
  static constexpr const char* ScreenName = "booster_scene";
  static constexpr float TransitionDuration = 0.5f;
  static constexpr int PlayCost = 5;
  static constexpr const char* BalanceEvent = "event_vendo_item_balance_changed";

  /// Replaces the running scene by the booster screen through a 0.5 s cross-fade.
  static void openScene();
  static engine::Scene* scene();
  static BoosterScene* create();

  ~BoosterScene() override;
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  /// Also shows the balances again and listens to their changes.
  void resume() override;
  /// Also stops listening to the balances (only this screen's own listener).
  void pause() override;

  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  void refreshUI();
  /// The daily counters of ad-rewarded hints and shuffles back to 0 when the day is new.
  void resetWatchAdsClaim();
  /// Whether `now` falls on a later local day than `last` (seconds since the epoch): a greater
  /// year, or else a greater month or a greater day of the month.
  static bool isNewDay(long last, long now);

  void onPlayButtonPressed();
  void onShopButtonPressed();
  void onBuyButtonTurnPressed();
  void onBuyButtonHintPressed();

 private:
  void buy(const char* pack);
  void openShop();
  void stopListening();

  zo::detail::ButtonEx* shopButton_ = nullptr;
  engine::Text* amountShuffle_ = nullptr;
  engine::Text* amountHint_ = nullptr;
  zo::detail::ButtonEx* buyButtonTurn_ = nullptr;
  zo::detail::ButtonEx* buyButtonHint_ = nullptr;
  zo::detail::ButtonEx* playButton_ = nullptr;
  engine::Text* shopGem_ = nullptr;
  engine::Node* baseNode_ = nullptr;
  engine::Node* shopNode_ = nullptr;
  engine::Scale9Sprite* sprPackageHint_ = nullptr;
  engine::Scale9Sprite* sprPackgeShuffle_ = nullptr;
  std::shared_ptr<AdsManager> adsManager_;
  engine::EventListenerCustom* balanceListener_ = nullptr;
};
