#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  void update(float t) override;
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;

 protected:
  float from_ = 0;
  float to_ = 0;
};

}  // namespace engine
