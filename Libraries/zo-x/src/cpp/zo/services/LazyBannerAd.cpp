/*
 * Puts a real banner behind the one the game already holds: the remembered state is applied, the
 * load starts, and load and click events are then raised on this object.
 */
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/services/LazyBannerAd.hpp>

namespace zo::services {

LazyBannerAd::LazyBannerAd() : LazyAd(Reads::Told) {}

void LazyBannerAd::setAd(const std::shared_ptr<ads::IBannerAd>& ad) {
  const bool installed =
      install(ad, ads::AdObserver{
                      [this] { onAdLoaded(); },
                      [this](const ads::AdLoadResult& result) { ads::AdEvents::loadResult(*this, result); },
                      [this] { ads::AdEvents::clicked(*this); },
                  });
  if (!installed) {
    return;
  }
  // State goes in before the load starts, so even a load that finishes at once finds the game's
  // settings in place.
  told_.applyTo(*ad_);
  core::noAwait(ad_->load());
}

void LazyBannerAd::onAdLoaded() {
  if (told_.visible) {
    // A freshly loaded banner is shown again, before the game hears of the load.
    ad_->setVisible(false);
    ad_->setVisible(true);
  }
  ads::AdEvents::loaded(*this);
}

void LazyBannerAd::forEachTarget(const std::function<void(ads::IBannerAd&)>& call) {
  if (ad_) {
    call(*ad_);
  }
}

const ads::IBannerAd* LazyBannerAd::firstTarget() const { return ad_.get(); }

}  // namespace zo::services
