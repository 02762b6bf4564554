#pragma once

#include <engine/Layer.hpp>
#include <engine/Size.hpp>

namespace engine {
class Scene;
}

/// The first scene: its picture (the child with tag 1) covers the window; after 3 s the play
/// screen opens on the very first launch and the main screen on every later one.
class LoadingScene : public engine::Layer {
 public:
  static constexpr const char* TAG = "LoadingScene";
  static constexpr const char* SceneFile = "LoadingScene";
  static constexpr const char* EventAppStarted = "event-app-started";
  static constexpr float Wait = 3.0f;
  static constexpr int PictureTag = 1;

  static LoadingScene* create();
  bool init() override;
  static engine::Scene* scene();
  /// Runs `scene()` as the first scene (no transition).
  static void openScene();

  void onEnter() override;
  void goToGameScene(float elapsed);

 private:
  engine::Size window_;
};
