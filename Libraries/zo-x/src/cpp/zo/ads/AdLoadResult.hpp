#pragma once

#include <cstdint>
#include <string>

namespace zo::ads {

/// The outcome of one load attempt, as the network reported it.
struct AdLoadResult {
  std::string network;  ///< the network name the bridge gave the ad, e.g. "ad_mob"
  bool result = false;  ///< true when the load succeeded
  std::int32_t errorCode = 0;
  std::string errorMessage;  ///< empty on success
};

}  // namespace zo::ads
