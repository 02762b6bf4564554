#pragma once

#include "dialogs/DialogBase.hpp"

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/ControlButton.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <vector>

namespace engine {
class Scale9Sprite;
}

/// One to five stars and a rate button (five stars: a thank-you and the store page; fewer: the
/// feedback form), and the rate-now, remind-me-later and no-thanks answers to the bookkeeping
/// (pop-out over a dimmed screen). Its stay on screen is announced to the bookkeeping and
/// pushed as the screen "apprate_dialog".
class AppRateDialog : public DialogBase,
                      public engine::NodeLoaderListener,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "AppRateDialog";
  static constexpr const char* ScreenName = "apprate_dialog";

  static AppRateDialog* openNode();
  static AppRateDialog* create();
  bool init() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

  void onRating1StarButtonPressed() { chooseStars(1); }
  void onRating2StarButtonPressed() { chooseStars(2); }
  void onRating3StarButtonPressed() { chooseStars(3); }
  void onRating4StarButtonPressed() { chooseStars(4); }
  void onRating5StarButtonPressed() { chooseStars(5); }
  void onRateButtonPressed();
  void onCloseButtonPressed();
  virtual void onRateClicked(engine::Ref* sender, engine::ControlButton::EventType event);
  virtual void onRemindClicked(engine::Ref* sender, engine::ControlButton::EventType event);
  virtual void onNoClicked(engine::Ref* sender, engine::ControlButton::EventType event);
  /// Shows exactly the stars from index `count` on.
  void hideStar(int count);

  bool isFiveStar() const { return fiveStar_ == 1; }

 private:
  void chooseStars(int stars);

  engine::Scale9Sprite* star1_ = nullptr;
  engine::Scale9Sprite* star2_ = nullptr;
  engine::Scale9Sprite* star3_ = nullptr;
  engine::Scale9Sprite* star4_ = nullptr;
  engine::Scale9Sprite* star5_ = nullptr;
  std::vector<engine::Scale9Sprite*> stars_;
  int fiveStar_ = 0;
};
