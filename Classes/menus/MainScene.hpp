#pragma once

#include <engine/Layer.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

namespace engine {
class Scene;
class Text;
}  // namespace engine

/// The main menu: play, shop, settings, leaderboard and the best score. Pushes "home_scene"
/// while it runs, and offers the rate dialog once per launch on the launches 2 to 4, at most
/// three times in all, unless the prompt is disabled.
class MainScene : public engine::Layer,
                  public engine::MemberVariableAssigner,
                  public engine::SelectorResolver,
                  public engine::NodeLoaderListener {
 public:
  static constexpr const char* TAG = "MainScene";
  static constexpr const char* SceneFile = "MainScene";
  static constexpr const char* ScreenName = "home_scene";
  static constexpr float TransitionDuration = 0.5f;

  static MainScene* create();
  static engine::Scene* scene();
  /// Replaces the running scene with `scene()` through a 0.5 s cross-fade.
  static void openScene();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

  void onPlayButtonPressed();
  void onShopButtonPressed();
  void onSettingButtonPressed();
  void onRankingButtonPressed();

  /// Whether the rate dialog would be offered now (launches 2 to 4, fewer than 3 offers, not
  /// disabled, not offered yet in this run).
  static bool shouldOfferRating();
  /// Tests: the run's "offered" flag back to false.
  static void resetOfferedForTesting();

 private:
  engine::Text* lblScore_ = nullptr;
};
