#pragma once

#include "dialogs/DialogBase.hpp"

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <memory>

namespace engine {
class Text;
}
class AdsManager;

/// The lose dialog: the score and the best score, restart (the booster screen) or the main menu,
/// each once the dialog has hidden (a game whose time ran out starts again first). The banner sits beside it while it
/// shows and is hidden while it is covered and when it has gone. Taps outside are ignored.
class ReviveDialog : public DialogBase,
                     public engine::NodeLoaderListener,
                     public engine::MemberVariableAssigner,
                     public engine::SelectorResolver {
 public:
  static constexpr const char* SceneFile = "ReviveDialog";
  static constexpr const char* ScreenName = "lose_dialog";

  static ReviveDialog* openNode();
  static ReviveDialog* create();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void pause() override;
  void resume() override;

  /// Shows and places the banner, and puts the dialog beside it: the banner and the dialog's
  /// panel side by side, centred together; when the window is too narrow for both, the panel in
  /// the middle and the banner hanging from the top edge.
  void showBanner();
  /// Shows these figures instead of the saved game's (a game reset before the dialog opened).
  ReviveDialog* setScores(int score, int highScore);

  void onRestartButtonPressed();
  void onMenuButtonPressed();

  engine::Text* getScoreLabel() const { return lblScore_; }
  engine::Text* getBestScoreLabel() const { return lblBestScore_; }

  /// The labels show the saved game's score and high score.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

 private:
  /// While shown: hides, and once hidden starts a timed-out game again and calls `next`.
  void leave(void (*next)());

  engine::Text* lblScore_ = nullptr;
  engine::Text* lblBestScore_ = nullptr;
  engine::Node* bgNode_ = nullptr;
  engine::Node* rectTop_ = nullptr;
  std::shared_ptr<AdsManager> adsManager_;
};
