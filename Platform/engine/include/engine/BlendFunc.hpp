#pragma once

namespace engine {

/// Source and destination blend factors (GL constants), recorded.
struct BlendFunc {
  unsigned int src = 1;       // GL_ONE
  unsigned int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
  bool operator==(const BlendFunc&) const = default;

  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};

}  // namespace engine
