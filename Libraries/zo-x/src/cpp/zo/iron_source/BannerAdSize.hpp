#pragma once

#include <cstdint>

namespace zo::iron_source {

/// A banner size the host knows, sent as its number; the host gives the codes their meaning.
enum class BannerAdSize : std::int32_t {
  Banner = 0,     ///< the ad layer's "banner" format
  Rectangle = 2,  ///< the ad layer's "rect" format
};

}  // namespace zo::iron_source
