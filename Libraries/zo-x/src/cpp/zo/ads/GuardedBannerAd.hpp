#pragma once

#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/ads/GuardedAd.hpp>

#include <functional>

namespace zo::ads {

/// The guard of a network banner. Banner calls pass through unchanged; once loaded, the guard
/// stays loaded for its whole life.
class GuardedBannerAd : public ForwardingBannerAd<>, public GuardedAd {
 public:
  explicit GuardedBannerAd(const std::shared_ptr<IBannerAd>& ad);

  bool isDisplaying() const override;

 protected:
  void forEachTarget(const std::function<void(IBannerAd&)>& call) override;
  const IBannerAd* firstTarget() const override;

 private:
  std::shared_ptr<IBannerAd> bannerAd_;
};

}  // namespace zo::ads
