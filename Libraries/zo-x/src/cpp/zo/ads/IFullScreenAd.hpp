#pragma once

#include <zo/ads/AdResult.hpp>
#include <zo/ads/IAd.hpp>

namespace zo::ads {

/// An ad that covers the screen until the user closes it.
class IFullScreenAd : public virtual IAd {
 public:
  ~IFullScreenAd() override = default;

  /// Shows the ad; completes when it has been closed, or the show was refused or failed.
  virtual core::Task<AdResult> show() = 0;
};

}  // namespace zo::ads
