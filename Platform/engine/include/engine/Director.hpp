#pragma once

#include <cstdint>

#include <engine/Size.hpp>
#include <engine/Vec2.hpp>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

/// The frame loop and the window.
///
/// `step(dt)` runs one frame, in this order:
///   1. the engine-thread queue (Scheduler::runOnEngineThread);
///   2. running actions;
///   3. per-frame updates, by priority, then scheduling order;
///   4. timers, in scheduling order;
///   5. a requested scene switch, or the end of a finished transition;
///   6. visit and draw of the running scene;
///   7. the after-draw event;
///   8. the autorelease pool's drain.
/// Steps 1 to 4 are the scheduler's pass. While the animation is stopped, `step` does nothing at
/// all: no time passes, no queued work runs. Engine thread only.
class Director {
 public:
  static Director* getInstance();

  void step(float dt);
  /// The frame interval the runner steps with (1/60 s by default).
  void setAnimationInterval(float interval);
  float getAnimationInterval() const { return animationInterval_; }
  void stopAnimation();
  void startAnimation();
  bool isAnimationRunning() const { return !stopped_; }

  /// Engine time: the sum of the dt of every frame stepped.
  double getTotalTime() const { return totalTime_; }
  std::uint64_t getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
  Renderer* getRenderer() const { return renderer_; }

  /// The first scene; it enters at step 5 of the next frame (no transition).
  void runWithScene(Scene* scene);
  /// Switches at step 5 of the next frame (of this frame when asked in steps 1 to 4). Without
  /// a transition the running scene exits (and is cleaned up and released) before the new one
  /// enters. A TransitionScene runs as described there; asked while one runs, that one ends at
  /// once before the new switch starts.
  void replaceScene(Scene* scene);
  /// The running scene (a TransitionScene while one runs).
  Scene* getRunningScene() const { return runningScene_; }
  bool isInTransition() const;
  /// The running transition, or null.
  TransitionScene* getTransition() const;

  GLView* getOpenGLView() const { return view_; }
  /// Retains the view (a previous one is released).
  void setOpenGLView(GLView* view);
  /// The window in points: the design resolution after its policy; the frame without one.
  Size getWinSize() const;
  Size getWinSizeInPixels() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  /// Pixels of art per point: image and sheet sizes are divided by it when loaded.
  void setContentScaleFactor(float factor);
  float getContentScaleFactor() const { return contentScaleFactor_; }
  void setDisplayStats(bool) {}
  bool isDisplayStats() const { return false; }

  /// Ends the game: the running scene exits at the end of the frame and the loop stops.
  void end();
  bool isEnded() const { return ended_; }

  /// Back to the state of a fresh process (tests): no view, no scene (the running one exits),
  /// no timers, actions, listeners or queued work, time 0, animation running.
  void reset();

 private:
  Director();
  void switchScenes();
  void finishTransition();
  void endScene();

  Scheduler* scheduler_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  EventDispatcher* eventDispatcher_ = nullptr;
  Renderer* renderer_ = nullptr;
  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;

  GLView* view_ = nullptr;
  float animationInterval_ = 1.0f / 60;
  float contentScaleFactor_ = 1.0f;
  float deltaTime_ = 0;
  double totalTime_ = 0;
  std::uint64_t totalFrames_ = 0;
  bool stopped_ = false;
  bool ended_ = false;
  bool endRequested_ = false;
};

}  // namespace engine
