/*
 * Ties a callback to an event name. The name has no setter, while onEvent is public and can be
 * replaced after creation.
 */
#pragma once

#include <functional>
#include <string>

#include <engine/EventCustom.hpp>
#include <engine/EventListener.hpp>

namespace engine {

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
  EventListenerCustom() : EventListener(Type::CUSTOM) {}

  const std::string& getEventName() const { return eventName_; }
  std::function<void(EventCustom*)> onEvent;
  // An empty onEvent makes the listener unavailable.
  bool checkAvailable() const override { return static_cast<bool>(onEvent); }

 private:
  std::string eventName_;
};

}  // namespace engine
