#pragma once

#include <engine/ControlButton.hpp>
#include <engine/Layer.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>
#include <engine/Size.hpp>
#include <engine/Vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class ClippingRectangleNode;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Label;
class ProgressTimer;
class Scale9Sprite;
class Scene;
class Sprite;
class Text;
}  // namespace engine
namespace zo::core {
class ObserverHandle;
}
namespace zo::detail {
class ButtonEx;
}
class AdsManager;
class Board;
class GameData;

/// The screen on which a level is played, built from the scene file "GameScene": the board, the
/// head-up display (level, score, hint and shuffle balances, the clock and the countdown bar), the
/// boosters and menu buttons, the banner beside the item area, the 60-second gift bar, and the
/// level's ends: the win when the board is cleared, the loss when the clock runs out. Only the
/// first end of a level runs; a later one is logged and ignored.
class GameScene : public engine::Layer,
                  public engine::MemberVariableAssigner,
                  public engine::SelectorResolver,
                  public engine::NodeLoaderListener {
 public:
  static constexpr const char* TAG = "GameScene";
  static constexpr const char* SceneFile = "GameScene";
  static constexpr const char* ScreenName = "game_scene";
  /// Seconds of the cross-fade that opens the screen.
  static constexpr float TransitionDuration = 0.1f;
  /// Seconds without a match after which the hint button pulses.
  static constexpr float HintReminder = 12.0f;
  /// Seconds the gift bar takes to fill; the tag of its fill.
  static constexpr float GiftBarDuration = 60.0f;
  static constexpr int GiftBarTag = 100;
  static constexpr float GiftBarHeight = 10.0f;
  /// A touch that ends further than this from where it began is a drag.
  static constexpr float DragDistance = 50.0f;
  /// Gems a win gives after its interstitial.
  static constexpr int WinGems = 5;

  /// The combo label bound from the scene file, written by the board after a quick match; null
  /// while no play screen shows one (the board then writes nothing).
  static engine::Label* _lblComboX2;
  /// Time-outs in a row since the last win (not stored: every launch starts at 0).
  static int _numLose;

  /// Replaces the running scene by the play screen through a 0.1 s cross-fade.
  static void openScene();
  /// The play screen's scene, read from its scene file.
  static engine::Scene* scene();
  static GameScene* create();
  /// Reads the screen from another scene file (a test variant with the test controls).
  static void useSceneFileForTesting(const std::string& file);

  GameScene();
  ~GameScene() override;
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void pause() override;
  void resume() override;
  void update(float dt) override;

  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  /// Hides the timer sprite and writes the clock.
  void setupContents();
  /// The rate prompt's thresholds, and the play screen's significant event.
  void setupRateAppManager();
  /// The handler of "event_show_rate_app_dialog": nothing.
  void showRateAppDialog() {}
  /// The hint button pulses when 12 s have passed since the last match.
  void suggestionItem();
  /// The screen's touch listener: a touch that is not a drag marks the board as tapped.
  void addListener();

  // --- boosters and buttons ---------------------------------------------------------------------
  void onBtnHintPress();
  void onBtnShufflePress();
  void onSettingButtonPressed();
  void onBtnPausePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnSettingPress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnRatingPress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnMoreGamePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnAchievePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnLeaderBoardPress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnOpenButtonNodePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnForceHintPress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnForceShufflePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnForceGameOverPress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnForceNextLevelPress(engine::Ref* sender, engine::ControlButton::EventType event);
  /// Makes the first joinable pair pulse (both tiles' background and picture), until the board
  /// stops it.
  void find();

  // --- level ends, lucky deal, lucky gift -------------------------------------------------------
  /// The board is cleared: the level is won.
  virtual void goToNextLevelScene();
  /// The clock ran out.
  virtual void goToGameOverScene();
  /// Once per level after the intro: the trial on level 3, the rewarded offer from level 4.
  void luckyDealStep();
  /// The gift bar is full: an interstitial, then the gift dialog (none when the level has ended
  /// while the ad was out).
  void luckyGiftStep();

  // --- layout ----------------------------------------------------------------------------------
  /// Shows the banner and hangs it from the top edge, beside the item area.
  void bannerStep();
  /// Centres the board in the band below the banner and the head-up display.
  void scaleBoardWhenShowBannerAd();
  /// Builds the gift bar, empty and filling over 60 s.
  void createTimeBar();

  Board* getBoard() const { return board_; }
  engine::ProgressTimer* getGiftBar() const { return giftBar_; }
  engine::Node* getGiftBarNode() const { return giftBarNode_; }
  float getBannerOffset() const { return bannerOffset_; }
  bool isLevelEnded() const { return levelEnded_; }
  engine::Text* getClock() const { return timeRemain_; }
  engine::ClippingRectangleNode* getPowerBarClipper() const { return powerBarClipper_; }

  /// The clock's text for a time in seconds: minutes, ":", two-digit seconds; 0:00 below zero.
  static std::string clockText(float seconds);
  /// The gift of a roll of 0 to 99: a hint above 30, else a shuffle.
  static bool giftIsHint(int roll) { return roll > 30; }
  /// The share of the countdown bar left, in [0, 1]; 0 when the level's time is not positive.
  static float barRatio(float time, float initialTime);

 private:
  // Builds the gift bar at `percentage`, filling on from there at the bar's pace when `filling`.
  void buildTimeBar(float percentage, bool filling);
  void startGiftFill(float from);
  bool isGiftFilling() const;
  void onBannerLoaded();
  void updateBannerOffset();
  // Pauses the screen under the shop on `tab`.
  void openShop(int tab);
  void giftFlight();
  void refreshBalances();
  // The first level end of the screen; false (logged) for any later one.
  bool endLevel(const char* how);
  void trackPlayTime();

  // Scene-file members.
  engine::ClippingRectangleNode* powerBarClipper_ = nullptr;
  engine::Node* cheetNode_ = nullptr;
  engine::Sprite* _sprTimer = nullptr;
  engine::Button* _btnPaus = nullptr;
  engine::Label* _lblHint2 = nullptr;
  zo::detail::ButtonEx* _btnHint2 = nullptr;
  engine::Label* _lblScore2 = nullptr;
  zo::detail::ButtonEx* _btnShuffle2 = nullptr;
  engine::Label* _lblNumOfShuffle2 = nullptr;
  engine::Label* _lblLevel2 = nullptr;
  engine::Scale9Sprite* levelNotification_ = nullptr;
  engine::Text* txtLevel_ = nullptr;
  engine::Text* timeRemain_ = nullptr;
  engine::Node* _nodeBanner = nullptr;
  engine::Node* itemNode_ = nullptr;
  engine::Node* sizeTopLeft_ = nullptr;
  engine::Node* btnShuffleNode_ = nullptr;
  engine::Node* btnHintNode_ = nullptr;

  Board* board_ = nullptr;
  GameData* gameData_ = nullptr;
  engine::Size winSize_;
  float initialTime_ = 0;
  bool paused_ = false;
  bool timeOutHandled_ = false;
  bool levelEnded_ = false;
  engine::Vec2 touchStart_;
  engine::Vec2 touchEnd_;
  bool dragging_ = false;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
  engine::EventListenerCustom* rateDialogListener_ = nullptr;
  float bannerOffset_ = 0;
  engine::Node* giftBarNode_ = nullptr;
  engine::ProgressTimer* giftBar_ = nullptr;
  std::shared_ptr<AdsManager> adsManager_;
  std::unique_ptr<zo::core::ObserverHandle> handle_;
  std::shared_ptr<bool> aliveToken_;
};
