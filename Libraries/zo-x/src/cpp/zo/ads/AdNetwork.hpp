#pragma once

#include <cstdint>

namespace zo::ads {

/// The ad networks the configuration knows, by their configuration strings; `Null` stands for
/// any other string.
enum class AdNetwork : std::int32_t {
  AdMob = 0,        ///< "ad_mob"
  AppLovin = 1,     ///< "app_lovin"
  FacebookAds = 2,  ///< "facebook_ads"
  IronSource = 3,   ///< "iron_source"
  UnityAds = 4,     ///< "unity_ads"
  Vungle = 5,       ///< "vungle"
  Null = 6,
};

}  // namespace zo::ads
