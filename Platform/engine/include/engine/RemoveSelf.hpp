#pragma once

#include <engine/ActionInstant.hpp>

namespace engine {

/// Removes its target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  void update(float t) override;
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;

 protected:
  bool cleanup_ = true;
};

}  // namespace engine
