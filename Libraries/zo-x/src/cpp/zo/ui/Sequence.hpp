#pragma once

#include <functional>

#include <engine/Sequence.hpp>

namespace zo {

/// A sequence built one step at a time: `Sequence::create()->then(a)->delay(0.5f)->then(f)` runs
/// a, waits half a second, then calls f. It starts as two no-op actions (duration 0); the first
/// step replaces the first part, the second step the second part, and each later step nests
/// the current pair into a new sequence that becomes the first part. Its clone and reverse are
/// plain engine sequences of the same actions.
class Sequence : public engine::Sequence {
 public:
  static Sequence* create();

  /// Appends `action` (null: an assertion line, and nothing is appended).
  Sequence* then(engine::FiniteTimeAction* action);
  /// Appends a wait of `seconds`.
  Sequence* delay(float seconds);
  /// Appends a call of `function`.
  Sequence* then(const std::function<void()>& function);

  int getStepCount() const { return steps_; }

 private:
  int steps_ = 0;
};

}  // namespace zo
