#pragma once

#include <engine/ActionInstant.hpp>

namespace zo::detail {

/// An action of no duration that does nothing: the two parts of a fresh zo::Sequence or
/// zo::Spawn until steps replace them.
class NoOpAction : public engine::ActionInstant {
 public:
  static NoOpAction* create();
  void step(float dt) override;
  void update(float t) override {}
  NoOpAction* clone() const override;
  NoOpAction* reverse() const override;
};

}  // namespace zo::detail
