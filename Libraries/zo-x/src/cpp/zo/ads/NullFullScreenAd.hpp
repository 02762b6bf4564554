#pragma once

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/ads/NullAd.hpp>

namespace zo::ads {

/// A full-screen instance that cannot be served: every show fails.
class NullFullScreenAd : public IFullScreenAd, public NullAd {
 public:
  core::Task<AdResult> show() override;
};

}  // namespace zo::ads
