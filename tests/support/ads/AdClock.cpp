#include <support/ads/AdClock.hpp>
#include <zo/core/Random.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/ResolutionPolicy.hpp>

namespace zo::testing {

AdClock::AdClock() {
  auto* director = engine::Director::getInstance();
  director->reset();
  auto* view = engine::GLView::createWithRect("ads", engine::Rect(0, 0, 960, 640));
  director->setOpenGLView(view);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
  core::Random::getRandomEngine().seed(Seed);
}

AdClock::~AdClock() {
  // Let every pending delay fire (capper releases, retry waits), so that no detached coroutine
  // is dropped with the scheduler. Their objects are gone by now; the releases and loops hold
  // them weakly and end.
  for (int second = 0; second < DrainSeconds; ++second) {
    step(1.0f);
  }
  engine::Director::getInstance()->reset();
}

void AdClock::advance(double seconds, float frame) {
  const double end = now() + seconds - 1e-9;
  while (now() < end) {
    step(frame);
  }
}

void AdClock::step(float dt) { engine::Director::getInstance()->step(dt); }

double AdClock::now() const { return engine::Director::getInstance()->getTotalTime(); }

}  // namespace zo::testing
