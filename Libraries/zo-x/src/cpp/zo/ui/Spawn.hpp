#pragma once

#include <functional>

#include <engine/Spawn.hpp>

namespace zo {

/// A parallel group built one step at a time, as zo::Sequence: every added action starts
/// together and the group lasts as long as the longest. Its clone and reverse are plain engine
/// parallel groups.
class Spawn : public engine::Spawn {
 public:
  static Spawn* create();

  /// Adds `action` (null: an assertion line, and nothing is added).
  Spawn* with(engine::FiniteTimeAction* action);
  /// Adds a wait of `seconds` (which makes the group last at least that long).
  Spawn* delay(float seconds);
  /// Adds a call of `function` at the start.
  Spawn* with(const std::function<void()>& function);

  int getStepCount() const { return steps_; }

 private:
  int steps_ = 0;
};

}  // namespace zo
