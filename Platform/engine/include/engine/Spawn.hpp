#pragma once

#include <vector>

#include <engine/ActionInterval.hpp>

namespace engine {

/// Two actions at once; the duration is the longer one's, and the shorter one holds its end
/// while the other goes on. The pair is protected and replaceable, as in Sequence.
class Spawn : public ActionInterval {
 public:
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  /// Null-terminated list.
  static Spawn* create(FiniteTimeAction* first, ...);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;

  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  float getDuration() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 protected:
  FiniteTimeAction* actions_[2] = {nullptr, nullptr};
  bool finished_[2] = {false, false};
};

}  // namespace engine
