/*
 * Bends an action's progress to start fast and settle gently: at t = 0.5 it is already 0.707.
 */
#pragma once

#include <engine/ActionEase.hpp>

namespace engine {

/// sin(t pi / 2).
class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
