#pragma once

#include <engine/ControlButton.hpp>

namespace engine {

/// A control selector: a member of the target taking the sender and the event bit.
using SEL_ControlHandler = ControlButton::Handler;

/// A "blockControl" property whose selector was resolved, with the file's event mask.
struct BlockControlData {
  SEL_ControlHandler selControlHandler = nullptr;
  Ref* target = nullptr;
  int controlEvents = 0;
};

}  // namespace engine
