/*
 * Fades to 255; reverse() promises only a FadeTo, not a FadeOut.
 */
#pragma once

#include <engine/FadeTo.hpp>

namespace engine {

/// FadeTo 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace engine
