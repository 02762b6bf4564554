#pragma once

#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/services/LazyAd.hpp>

#include <functional>

namespace zo::services {

/// The banner handed to the game before any network is ready. It remembers what the game asked
/// of it (points, game frame) and passes it on, in a fixed order, when its real ad arrives with
/// `setAd`; it relays the real ad's events from then on. Its getters answer what it was told; the
/// size, before any `setSize`, is the ad's, or (0, 0) without an ad.
class LazyBannerAd : public LazyAd<ads::IBannerAd, ads::ForwardingBannerAd<>> {
 public:
  LazyBannerAd();

  /// Replaces the real ad: the old one stops relaying; an empty `ad` stops there (the old ad
  /// stays in use). A new ad gets the cached state (visible, anchor, position, and the size if
  /// one was set) and a detached load.
  void setAd(const std::shared_ptr<ads::IBannerAd>& ad);

 protected:
  void forEachTarget(const std::function<void(ads::IBannerAd&)>& call) override;
  const ads::IBannerAd* firstTarget() const override;

 private:
  void onAdLoaded();
};

}  // namespace zo::services
