/*
 * Bends an action's progress to start slowly: at t = 0.5 it is 1 - 0.707 = 0.293.
 */
#pragma once

#include <engine/ActionEase.hpp>

namespace engine {

/// 1 - cos(t pi / 2).
class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineIn* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
