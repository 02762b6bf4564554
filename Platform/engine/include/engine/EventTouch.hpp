/*
 * Pairs a touch with the phase it is in.
 */
#pragma once

#include <engine/Event.hpp>

namespace engine {

class Touch;

/// A phase of one touch.
class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), code_(code), touch_(touch) {}
  EventCode getEventCode() const { return code_; }
  Touch* getTouch() const { return touch_; }

 private:
  EventCode code_;
  // Plain pointer, neither retained nor deleted here: the touch must outlive the event.
  Touch* touch_;
};

}  // namespace engine
