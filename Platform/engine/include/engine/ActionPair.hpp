#pragma once

#include <vector>

#include <engine/ActionInterval.hpp>

namespace engine {

/// Two actions held as a protected, replaceable pair: the shape Sequence and Spawn share.
/// n actions nest left to right into pairs; a null part is reported and stands for nothing.
template <typename Derived>
class ActionPair : public ActionInterval {
 public:
  static Derived* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  /// Null-terminated list.
  static Derived* create(FiniteTimeAction* first, ...);
  static Derived* create(const std::vector<FiniteTimeAction*>& actions);
  ~ActionPair() override;

  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

 protected:
  FiniteTimeAction* actions_[2] = {nullptr, nullptr};
};

}  // namespace engine
