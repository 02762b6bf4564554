/*
 * Passes analytics reports to a plugin bridge created during initialisation. The flag initialized_
 * guards each use of the bridge pointer, which is null until then.
 */
#include "analytics/FirebaseAnalyticsManager.hpp"

#include <zo/core/PluginManager.hpp>
#include <zo/firebase_analytics/BridgeTraits.hpp>

#include <engine/Log.hpp>

zo::core::Task<void> FirebaseAnalyticsManager::initialize() {
  if (started_) co_return;
  // Marked before the await, so an overlapping second call neither makes another bridge nor waits
  // for the first call to finish.
  started_ = true;
  bridge_ = zo::core::PluginManager::createPlugin<zo::firebase::analytics::IBridge>();
  initialized_ = co_await bridge_->initialize();
}

void FirebaseAnalyticsManager::setUserProperty(const std::string& key, const std::string& value) {
  if (initialized_) bridge_->setUserProperty(key, value);
}

void FirebaseAnalyticsManager::trackScreen(const std::string& name) {
  if (initialized_) bridge_->trackScreen(name);
}

void FirebaseAnalyticsManager::trackConversion(const track::Conversion& conversion) {
  if (initialized_) bridge_->logEvent(conversion.name, {});
}

void FirebaseAnalyticsManager::trackEvent(const Parameters& parameters) {
  if (!initialized_) return;
  auto action = parameters.find("action");
  // The type is tested first because std::get throws when the variant holds a number.
  if (action == parameters.end() || !std::holds_alternative<std::string>(action->second)) {
    engine::log("%s: an event without a text \"action\" was dropped", TAG);
    return;
  }
  const std::string name = std::get<std::string>(action->second);
  // The caller's map is const, so the name is removed from a copy.
  Parameters rest = parameters;
  rest.erase("action");
  bridge_->logEvent(name, rest);
}
