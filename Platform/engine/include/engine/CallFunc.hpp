/*
 * Puts a callable into the instant-action path, held by value, so objects it captures by pointer
 * must outlive the action.
 */
#pragma once

#include <functional>

#include <engine/ActionInstant.hpp>

namespace engine {

/// Calls a function once.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& function);
  void update(float t) override;
  CallFunc* clone() const override;
  CallFunc* reverse() const override;

 protected:
  std::function<void()> function_;
};

}  // namespace engine
