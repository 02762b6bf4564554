/*
 * Runs one frame at a time and holds the scene on show. step() fixes the order: scheduled work,
 * the end of a transition, a requested scene switch, drawing, then a requested end. replaceScene()
 * and end() only record a request, so a scene is not torn down in the middle of the update that
 * asked for it. runningScene_ and nextScene_ each own a reference, and a switch moves it from one
 * to the other.
 */
#include <engine/Director.hpp>

#include <engine/ActionManager.hpp>
#include <engine/AutoreleasePool.hpp>
#include <engine/DurableFile.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>
#include <engine/Scene.hpp>
#include <engine/Scheduler.hpp>
#include <engine/TransitionScene.hpp>

namespace engine {

Director* Director::getInstance() {
  static Director* director = new Director();  // never destroyed
  return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(new Renderer()) {
  // Actions run as an ordinary scheduled update, so anything that unschedules everything also
  // stops them until this is repeated, as reset() does.
  scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
}

void Director::step(float dt) {
  if (stopped_ || ended_) return;
  // A negative step counts as zero, which keeps totalTime_ from running backwards.
  if (dt < 0) dt = 0;
  deltaTime_ = dt;
  totalTime_ += dt;
  ++totalFrames_;

  // 1-4: queue, actions (the system-priority update), updates, timers.
  scheduler_->update(dt);

  // 5: transition end, then a requested switch.
  if (TransitionScene* t = getTransition()) {
    // This comes before the switch below, so a scene requested during the last frame of a
    // transition replaces the incoming scene, not the transition.
    if (t->advance(dt)) finishTransition();
  }
  if (nextScene_) switchScenes();

  // 6-7: visit and draw, then the after-draw event.
  renderer_->beginFrame();
  if (runningScene_) runningScene_->visit();
  renderer_->render();
  eventDispatcher_->dispatchCustomEvent(EventDispatcher::EVENT_AFTER_DRAW);

  // The end is handled after drawing, so a frame whose update calls end() is still drawn. Once
  // ended_ is set, later steps return at the top.
  if (endRequested_) {
    endRequested_ = false;
    endScene();
    ended_ = true;
    if (view_) view_->end();
  }

  // 8
  AutoreleasePool::getInstance()->clear();
}

void Director::runWithScene(Scene* scene) {
  ENGINE_ASSERT(scene != nullptr, "null scene");
  ENGINE_ASSERT(runningScene_ == nullptr, "runWithScene with a scene already running");
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  ENGINE_ASSERT(scene != nullptr, "null scene");
  if (!scene) return;
  // Retaining first matters when the same scene is requested twice: releasing nextScene_ first
  // could destroy the scene about to be stored. A later request before the switch replaces the
  // earlier one.
  scene->retain();
  safeRelease(nextScene_);
  nextScene_ = scene;
}

bool Director::isInTransition() const { return getTransition() != nullptr; }

// A transition that has finished counts as none, even if it is still the running scene.
TransitionScene* Director::getTransition() const {
  auto* t = dynamic_cast<TransitionScene*>(runningScene_);
  return t && !t->isFinished() ? t : nullptr;
}

void Director::finishTransition() {
  TransitionScene* t = getTransition();
  if (!t) return;
  Scene* in = t->getInScene();
  // This reference becomes the one runningScene_ owns. It is taken before the transition is
  // finished and released, since the transition's own hold on the scene may go with it.
  in->retain();
  Scene* old = runningScene_;
  runningScene_ = in;
  t->finish();
  eventDispatcher_->setInputEnabled(true);
  old->release();
}

void Director::switchScenes() {
  // A switch asked while a transition runs ends that transition first.
  if (isInTransition()) finishTransition();
  Scene* next = nextScene_;
  // Cleared before any scene callback runs, so a replaceScene() made from onEnter() is kept for
  // the next step instead of being wiped.
  nextScene_ = nullptr;
  Scene* old = runningScene_;
  runningScene_ = next;
  if (auto* transition = dynamic_cast<TransitionScene*>(next)) {
    eventDispatcher_->setInputEnabled(false);
    transition->start(old);
    if (old) old->release();  // the transition holds it now
    return;
  }
  // Without a transition the old scene leaves before the new one enters, as at the end of a
  // transition: what the old scene undoes on exit (a screen name it pushed) comes off first.
  if (old) {
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    old->release();
  }
  next->onEnter();
  next->onEnterTransitionDidFinish();
}

void Director::endScene() {
  if (isInTransition()) finishTransition();
  safeRelease(nextScene_);
  if (!runningScene_) return;
  Scene* old = runningScene_;
  runningScene_ = nullptr;
  // A scene that is not running gets no exit calls, but it is still cleaned up and released.
  if (old->isRunning()) {
    old->onExitTransitionDidStart();
    old->onExit();
  }
  old->cleanup();
  old->release();
}

void Director::setAnimationInterval(float interval) {
  ENGINE_ASSERT(interval > 0, "the frame interval must be positive");
  if (interval > 0) animationInterval_ = interval;
}

void Director::stopAnimation() { stopped_ = true; }
void Director::startAnimation() { stopped_ = false; }

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getWindowSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * contentScaleFactor_; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::setContentScaleFactor(float factor) {
  ENGINE_ASSERT(factor > 0, "the content scale factor must be positive");
  if (factor > 0) contentScaleFactor_ = factor;
}

void Director::end() { endRequested_ = true; }

void Director::reset() {
  // A write queued by the test before must not land in (or fail into) the next one.
  DurableFile::reset();
  endScene();
  actionManager_->removeAllActions();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  eventDispatcher_->setInputEnabled(true);
  scheduler_->unscheduleAll();
  scheduler_->clearPendingFunctions();
  // unscheduleAll() also removed the action manager's update, so it is put back as in the
  // constructor.
  scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
  setOpenGLView(nullptr);
  renderer_->clearQueue();
  AutoreleasePool::getInstance()->clear();
  animationInterval_ = 1.0f / 60;
  contentScaleFactor_ = 1.0f;
  deltaTime_ = 0;
  totalTime_ = 0;
  totalFrames_ = 0;
  stopped_ = false;
  ended_ = false;
  endRequested_ = false;
}

}  // namespace engine
