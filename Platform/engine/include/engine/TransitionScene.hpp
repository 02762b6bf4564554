#pragma once

#include <engine/Scene.hpp>

namespace engine {

/// A scene that replaces the running one over `duration` seconds.
///
/// When the director starts it: the incoming scene enters, the outgoing one gets
/// onExitTransitionDidStart, touches and keys stop being delivered; both scenes keep running.
/// At the first frame whose time since the start reaches the duration: the outgoing scene exits,
/// is cleaned up and released, then the incoming scene gets onEnterTransitionDidFinish, becomes
/// the running scene and input is delivered again.
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* inScene);
  ~TransitionScene() override;
  bool initWithDuration(float duration, Scene* inScene);

  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  float getElapsed() const { return elapsed_; }
  bool isFinished() const { return finished_; }

  /// Director side: start over `outScene` (may be null), advance, finish.
  void start(Scene* outScene);
  /// Adds dt; true when the duration is reached.
  bool advance(float dt);
  void finish();

  void visit() override;
  std::string getDescription() const override;

 protected:
  /// The visual progress, 0..1 (the cross-fade sets opacities from it).
  virtual void onProgress(float progress) {}

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0;
  float elapsed_ = 0;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace engine
