#pragma once

#include <engine/ActionPair.hpp>

namespace engine {

/// Two actions at once; the duration is the longer one's, and the shorter one holds its end
/// while the other goes on. The pair is protected and replaceable, as in Sequence.
class Spawn : public ActionPair<Spawn> {
 public:
  float getDuration() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 protected:
  bool finished_[2] = {false, false};
};

}  // namespace engine
