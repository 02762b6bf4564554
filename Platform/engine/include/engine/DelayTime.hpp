/*
 * An interval action that carries only a duration and declares no state of its own.
 */
#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

}  // namespace engine
