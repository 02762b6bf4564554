/*
 * Gives a plain scene the window's size and runs the handover from one scene to another. A
 * transition is itself a scene that holds a reference to both sides: initWithDuration takes the
 * incoming one, start the outgoing one. After start, advance turns elapsed time into a fraction
 * for onProgress and returns true once the duration is used up. finish reports full progress,
 * sends the closing lifecycle calls and lets the outgoing scene go.
 */
#include <engine/Scene.hpp>
#include <engine/TransitionCrossFade.hpp>
#include <engine/TransitionScene.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Log.hpp>

namespace engine {

Scene* Scene::create() { return createDefault<Scene>(); }

bool Scene::init() {
  setAnchorPoint(Vec2::ZERO);
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

std::string Scene::getDescription() const { return "<Scene | tag = " + std::to_string(getTag()) + ">"; }

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
  return createWithInit<TransitionScene>([&](TransitionScene* t) { return t->initWithDuration(duration, inScene); });
}

TransitionScene::~TransitionScene() {
  safeRelease(inScene_);
  safeRelease(outScene_);
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
  ENGINE_ASSERT(inScene != nullptr, "a transition needs an incoming scene");
  if (!inScene || !Scene::init()) return false;
  duration_ = std::max(0.0f, duration);
  inScene->retain();
  inScene_ = inScene;
  return true;
}

void TransitionScene::start(Scene* outScene) {
  started_ = true;
  if (outScene) outScene->retain();
  outScene_ = outScene;
  running_ = true;
  transitionFinished_ = false;
  onProgress(0);
  inScene_->onEnter();
  if (outScene_) outScene_->onExitTransitionDidStart();
}

bool TransitionScene::advance(float dt) {
  elapsed_ += dt;
  // A zero duration reports 1 at once instead of dividing by zero, and overshoot is clamped:
  // duration 0.5 with elapsed 0.6 gives 1, not 1.2.
  onProgress(duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
  return elapsed_ >= duration_;
}

void TransitionScene::finish() {
  // Makes a second finish, or one before start, do nothing, so the exit calls cannot be sent
  // twice.
  if (finished_ || !started_) return;
  finished_ = true;
  onProgress(1.0f);
  if (outScene_) {
    // The member is cleared before the callbacks, so visit no longer reaches a scene that is
    // leaving. The reference taken in start is dropped last, which keeps the scene valid through
    // onExit and cleanup.
    Scene* out = outScene_;
    outScene_ = nullptr;
    out->onExit();
    out->cleanup();
    out->release();
  }
  running_ = false;
  inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::visit() {
  if (outScene_) outScene_->visit();
  if (inScene_) inScene_->visit();
}

std::string TransitionScene::getDescription() const { return "<TransitionScene>"; }

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* inScene) {
  return createWithInit<TransitionCrossFade>(
      [&](TransitionCrossFade* t) { return t->initWithDuration(duration, inScene); });
}

void TransitionCrossFade::onProgress(float progress) {
  // The cast drops the fraction: progress 0.25 gives 191.25, stored as 191.
  outgoingOpacity_ = static_cast<std::uint8_t>(255.0f * (1.0f - progress));
}

}  // namespace engine
