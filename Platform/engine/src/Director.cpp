#include <engine/Director.hpp>

#include <engine/AutoreleasePool.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

namespace engine {

Director* Director::getInstance() {
  static Director* director = new Director();  // never destroyed
  return director;
}

Director::Director() : scheduler_(new Scheduler()) {}

void Director::step(float dt) {
  if (stopped_ || ended_) return;
  if (dt < 0) dt = 0;
  deltaTime_ = dt;
  totalTime_ += dt;
  ++totalFrames_;

  scheduler_->update(dt);

  if (endRequested_) {
    endRequested_ = false;
    ended_ = true;
    if (view_) view_->end();
  }

  AutoreleasePool::getInstance()->clear();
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
  scheduler_->unscheduleAll();
  scheduler_->clearPendingFunctions();
  setOpenGLView(nullptr);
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
