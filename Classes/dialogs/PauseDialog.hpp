#pragma once

#include "dialogs/DialogBase.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <functional>
#include <memory>

namespace zo::detail {
class ButtonEx;
}
class AdsManager;

/// The pause dialog over the play screen (scene file "PauseDialogNew"): resume (an interstitial
/// once it has gone), home (an interstitial, the game saved, the main menu), a new game, the music
/// and sound switches (their buttons show the settings), rate and settings; control buttons quit,
/// start a new game without hiding, and open the load and save slots. Its back key does nothing.
class PauseDialog : public DialogBase,
                    public engine::NodeLoaderListener,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "PauseDialogNew";
  static constexpr const char* ScreenName = "pause_dialog";

  static PauseDialog* openNode();
  static PauseDialog* create();

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  PauseDialog* setResumeCallback(const std::function<void()>& callback);

  void onResumeButtonPressed();
  void onHomeButtonPressed();
  void onMusicButtonPressed();
  void onSoundButtonPressed();
  void onRateButtonPressed();
  void onNewGameButtonPressed();
  void onSettingButtonPressed();
  void onBtnQuitGamePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnNewGamePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnLoadGamePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnSaveGamePress(engine::Ref* sender, engine::ControlButton::EventType event);

  /// The music and sound buttons show the settings.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

 private:
  void showSettings();
  // The game record reset and saved, then the booster screen.
  static void startNewGame();

  zo::detail::ButtonEx* btnMusicOn_ = nullptr;
  zo::detail::ButtonEx* btnMusicOff_ = nullptr;
  zo::detail::ButtonEx* btnSoundOn_ = nullptr;
  zo::detail::ButtonEx* btnSoundOff_ = nullptr;
  engine::Node* baseNode_ = nullptr;
  std::function<void()> resumeCallback_;
  std::shared_ptr<bool> aliveToken_;
  std::shared_ptr<AdsManager> adsManager_;
};
