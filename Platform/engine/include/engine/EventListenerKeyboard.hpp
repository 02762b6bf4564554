/*
 * Holds separate callbacks for key press and key release, both public and assignable after
 * creation.
 */
#pragma once

#include <functional>

#include <engine/EventKeyboard.hpp>
#include <engine/EventListener.hpp>

namespace engine {

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
  // One callback is enough, so test each before calling it.
  bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
};

}  // namespace engine
