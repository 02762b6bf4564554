#pragma once

#include <cstdint>

namespace zo::ads {

/// The outcome of one full-screen `show()`. The numbers cross every ad interface and are what the
/// game's ads service converts, so they are fixed. 4 is never produced by the ad layer; receivers
/// treat it like `NoAd`.
enum class AdResult : std::int32_t {
  Failed = 0,               ///< nothing was shown to the end
  ClosedWithoutReward = 1,  ///< a rewarded ad was closed before the reward was earned
  Completed = 2,            ///< shown and closed (a rewarded ad: with the reward earned)
  NoAd = 3,                 ///< no ad of that format exists (yet)
  Capped = 5,               ///< refused by a display capper
  NoConnection = 6,         ///< refused because the connection test failed
  NotLoaded = 7,            ///< refused because the ad was still not loaded after a short wait
};

}  // namespace zo::ads
