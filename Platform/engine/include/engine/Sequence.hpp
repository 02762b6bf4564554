#pragma once

#include <initializer_list>
#include <vector>

#include <engine/ActionInterval.hpp>

namespace engine {

/// Two actions one after the other (n actions nest left to right). The pair is protected so a
/// subclass may replace it: duration and split point are taken from the current pair when the
/// duration is asked and when the sequence starts. An instant second action runs on the step
/// where the first completes.
class Sequence : public ActionInterval {
 public:
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  /// Null-terminated list.
  static Sequence* create(FiniteTimeAction* first, ...);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;

  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  float getDuration() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

 protected:
  FiniteTimeAction* actions_[2] = {nullptr, nullptr};
  float split_ = 0;
  int last_ = -1;
};

}  // namespace engine
