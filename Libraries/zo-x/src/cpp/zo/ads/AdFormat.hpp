#pragma once

#include <cstdint>

namespace zo::ads {

/// The ad formats the configuration knows, by their configuration strings; `Null` stands for any
/// other string. Banner and rectangle are banners (`IBannerAd`), the four others full-screen
/// ads (`IFullScreenAd`).
enum class AdFormat : std::int32_t {
  Banner = 0,                ///< "banner"
  Rectangle = 1,             ///< "rect"
  AppOpen = 2,               ///< "app_open"
  Interstitial = 3,          ///< "interstitial"
  RewardedInterstitial = 4,  ///< "rewarded_interstitial"
  Rewarded = 5,              ///< "rewarded"
  Null = 6,
};

}  // namespace zo::ads
