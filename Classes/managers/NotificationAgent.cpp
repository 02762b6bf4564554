/*
 * Hands the welcome-back reminder to the notification plugin through a bridge that `initialize`
 * makes. `scheduleAll` passes the fixed tag to `scheduleWelcomeBack`, which picks a text, and
 * `schedule` builds the request; `unscheduleAll` withdraws by that same tag. Texts are fetched at
 * scheduling time, so the text source has to be set before.
 */
#include "managers/NotificationAgent.hpp"

#include <zo/core/PluginManager.hpp>
#include <zo/core/Random.hpp>
#include <zo/notification/BridgeTraits.hpp>

#include <engine/Log.hpp>

struct NotificationAgentHolder {
  NotificationAgent instance;
};

NotificationAgent* NotificationAgent::getInstance() {
  static NotificationAgentHolder holder;
  return &holder.instance;
}

void NotificationAgent::initialize() {
  if (initialized_) {
    engine::reportAssertion("Classes/managers/NotificationAgent", "initialize", __LINE__);
    return;
  }
  bridge_ = zo::core::PluginManager::createPlugin<zo::notification::IBridge>();
  initialized_ = true;
}

void NotificationAgent::scheduleAll() {
  // The report does not end the call; the check in `schedule` does, after a text has been drawn.
  if (!initialized_) engine::reportAssertion("Classes/managers/NotificationAgent", "scheduleAll", __LINE__);
  scheduleWelcomeBack(WelcomeBackTag);
}

void NotificationAgent::scheduleWelcomeBack(int tag) {
  // Without a text source both candidates are empty strings, because calling an empty function
  // would throw.
  const std::string candidates[] = {
      texts_ ? texts_(WelcomeBackKey) : std::string(),
      texts_ ? texts_(WelcomeBackKey2) : std::string(),
  };
  // The top bit of one draw: an equal chance, and the same pick for a seed on every platform.
  const auto pick = (zo::core::Random::getRandomEngine()() >> 31) & 1u;
  schedule(candidates[pick], tag, Day, Day);
}

void NotificationAgent::schedule(const std::string& body, int tag, int delay, int interval) {
  if (!initialized_) return;
  bridge_->schedule(
      zo::notification::NotificationBuilder().setBody(body).setTag(tag).setDelay(delay).setInterval(interval));
}

void NotificationAgent::unscheduleAll() {
  if (initialized_) bridge_->unschedule(WelcomeBackTag);
}

void NotificationAgent::clearAll() {
  if (initialized_) bridge_->clearAll();
}

void NotificationAgent::resetForTesting() {
  bridge_.reset();
  initialized_ = false;
}
