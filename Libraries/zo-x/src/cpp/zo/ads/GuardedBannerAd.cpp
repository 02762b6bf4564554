/*
 * Passes banner calls to one wrapped ad, beside the inherited load guard.
 */
#include <zo/ads/GuardedBannerAd.hpp>

namespace zo::ads {

GuardedBannerAd::GuardedBannerAd(const std::shared_ptr<IBannerAd>& ad)
    : ForwardingBannerAd(Reads::FromTarget), GuardedAd(ad), bannerAd_(ad) {}

// With this constant, `GuardedAd::load` refuses only while another load runs.
bool GuardedBannerAd::isDisplaying() const { return false; }

void GuardedBannerAd::forEachTarget(const std::function<void(IBannerAd&)>& call) { call(*bannerAd_); }

const IBannerAd* GuardedBannerAd::firstTarget() const { return bannerAd_.get(); }

}  // namespace zo::ads
