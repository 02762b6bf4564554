#pragma once

#include <cstdint>

namespace zo::ad_mob {

/// A banner size the host knows, sent as its number; the host gives the codes their meaning.
enum class BannerAdSize : std::int32_t {
  Banner = 0,           ///< the ad layer's "banner" format
  MediumRectangle = 3,  ///< the ad layer's "rect" format
};

}  // namespace zo::ad_mob
