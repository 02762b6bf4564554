#pragma once

#include <zo/ads/GuardedAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>

namespace zo::ads {

/// The guard of a network full-screen ad: shows only a loaded, idle ad, and counts a shown ad as
/// used up.
class GuardedFullScreenAd : public IFullScreenAd, public GuardedAd {
 public:
  explicit GuardedFullScreenAd(const std::shared_ptr<IFullScreenAd>& ad);

  core::Task<AdResult> show() override;
  bool isDisplaying() const override;

 private:
  std::shared_ptr<IFullScreenAd> fullScreenAd_;
  bool displaying_ = false;
};

}  // namespace zo::ads
