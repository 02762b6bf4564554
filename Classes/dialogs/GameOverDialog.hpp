#pragma once

#include "dialogs/RewardedAdDialog.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

namespace engine {
class Text;
}

/// The time-out dialog of the first and second time-out in a row. A rewarded ad watched to the
/// end continues the level with 110 s on a new play screen; a failed one shows the message box
/// and then a fresh game-over dialog. Rematch keeps the high score (saved at once) and leads,
/// after an interstitial, to the revive dialog. Taps outside are ignored; rematch acts only while
/// the dialog is shown, and nothing but the click sound happens while its ad runs.
class GameOverDialog : public RewardedAdDialog,
                       public engine::NodeLoaderListener,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "GameOverDialog";
  static constexpr const char* ScreenName = "timeout_dialog";
  /// Seconds a continue adds.
  static constexpr int ContinueSeconds = 110;

  static GameOverDialog* openNode();
  static GameOverDialog* create();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  void onRematchButtonPressed();
  void onWatchAdsButtonPressed();
  void onBtnSharePress(engine::Ref* sender, engine::ControlButton::EventType event) {}
  void onBtnRatePress(engine::Ref* sender, engine::ControlButton::EventType event) {}

  engine::Text* getScoreLabel() const { return lblScore_; }
  engine::Text* getBestScoreLabel() const { return lblBestScore_; }

  /// The labels show the score and the high score.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

 private:
  engine::Text* lblScore_ = nullptr;
  engine::Text* lblBestScore_ = nullptr;
  engine::Node* adsNode_ = nullptr;
  engine::Node* bgNode_ = nullptr;
  engine::Node* rectTop_ = nullptr;
};
