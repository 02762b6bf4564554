#pragma once

#include "dialogs/RewardedAdDialog.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <optional>

namespace engine {
class Label;
class Text;
}  // namespace engine

/// The level won: on entering it books the win into the saved game (time bonus, achievements,
/// high score, next level and its mode, saved board cleared, file saved) and shows the level, the
/// score and the score less the boosters' penalty, and the boosters used. Next opens the booster
/// screen; a rewarded ad gives 10 gems, or, when it fails, the message box and then this dialog
/// again with the same figures and nothing booked a second time. Taps outside are ignored, and
/// nothing but the click sound happens while the ad runs.
class LevelCompleteDialog : public RewardedAdDialog,
                            public engine::NodeLoaderListener,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "LevelCompleteDialog";
  static constexpr const char* ScreenName = "win_dialog";
  static constexpr int RewardGems = 10;
  /// Display points taken off per booster used in the level.
  static constexpr int BoosterPenalty = 5;

  /// What the dialog shows of a booked win.
  struct Booking {
    int level = 0;
    int score = 0;
    int total = 0;
    int hints = 0;
    int shuffles = 0;
  };

  /// A dialog that books the win when it enters.
  static LevelCompleteDialog* openNode();
  /// The dialog again after a failed ad: it shows `booking` and books nothing.
  static LevelCompleteDialog* openNode(const Booking& booking);
  static LevelCompleteDialog* create();

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void pause() override;
  void resume() override;
  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  void onBtnNextLevelPress();
  void onWatchAdsButtonPressed();
  void onBtnSharePress(engine::Ref* sender, engine::ControlButton::EventType event) {}
  void onBtnRatePress(engine::Ref* sender, engine::ControlButton::EventType event) {}

  const std::optional<Booking>& getBooking() const { return booking_; }

  /// The boosters used ("x" and the count).
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

  /// The next level's rearrangement mode: level - 1 below level 8, then any other mode than the
  /// current one, drawn with the engine's shared random engine.
  static int nextMode(int newLevel, int currentMode);

 private:
  static LevelCompleteDialog* read();
  void book();
  void showBooking(const Booking& booking);

  engine::Label* lblLevel = nullptr;
  engine::Label* lblScore = nullptr;
  engine::Label* lblTotalScore = nullptr;
  engine::Text* hintItem_ = nullptr;
  engine::Text* shuffleItem_ = nullptr;
  engine::Node* bgNode_ = nullptr;
  engine::Node* rectTop_ = nullptr;
  std::optional<Booking> booking_;
};
