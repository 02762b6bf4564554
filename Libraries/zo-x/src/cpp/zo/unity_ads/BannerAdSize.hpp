#pragma once

#include <cstdint>

namespace zo::unity_ads {

/// A banner size the host knows, sent as its number; the ad layer uses only 0.
enum class BannerAdSize : std::int32_t {
  Banner = 0,  ///< the ad layer's "banner" format
};

}  // namespace zo::unity_ads
