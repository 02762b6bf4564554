/*
 * Fades to 0; reverse() promises only a FadeTo, not a FadeIn.
 */
#pragma once

#include <engine/FadeTo.hpp>

namespace engine {

/// FadeTo 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace engine
