#include <zo/core/Delay.hpp>

#include <engine/Director.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

namespace zo::core {
namespace {

constexpr const char* kKey = "await_suspend";

engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }

}  // namespace

Delay::Delay(float seconds) : seconds_(seconds), done_(false) {}

Delay::~Delay() {
  if (scheduled_ && !done_) scheduler().unschedule(kKey, this);
}

void Delay::await_suspend(std::coroutine_handle<> awaiting) {
  ENGINE_ASSERT(seconds_ >= 0, "a delay is never negative");
  const float delay = seconds_ < 0 ? 0.0f : seconds_;
  scheduled_ = true;
  scheduler().scheduleOnce(
      [this, awaiting](float) {
        done_ = true;
        awaiting.resume();
      },
      this, delay, kKey);
}

}  // namespace zo::core
