#pragma once

#include <engine/ActionPair.hpp>

namespace engine {

/// Two actions one after the other (n actions nest left to right). The pair is protected so a
/// subclass may replace it: duration and split point are taken from the current pair when the
/// duration is asked and when the sequence starts. An instant second action runs on the step
/// where the first completes.
class Sequence : public ActionPair<Sequence> {
 public:
  float getDuration() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

 protected:
  float split_ = 0;
  int last_ = -1;
};

}  // namespace engine
