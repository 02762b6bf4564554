/*
 * Starts the real ad's load when it arrives and lets a show through only while the shared capper
 * is free.
 */
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ScopeGuard.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

namespace zo::services {

LazyFullScreenAd::LazyFullScreenAd(const std::shared_ptr<ads::ICapper>& showCapper) : displayCapper_(showCapper) {}

void LazyFullScreenAd::setAd(const std::shared_ptr<ads::IFullScreenAd>& ad) {
  if (install(ad, ads::AdEvents::relayTo(*this))) {
    core::noAwait(ad_->load());
  }
}

core::Task<ads::AdResult> LazyFullScreenAd::show() {
  if (!ad_) {
    co_return ads::AdResult::NoAd;
  }
  if (displayCapper_->isCapped()) {
    co_return ads::AdResult::Capped;
  }
  // Local copies keep the capper and the ad alive while the show is suspended, even if `setAd`
  // replaces `ad_` meanwhile.
  const auto capper = displayCapper_;
  const auto ad = ad_;
  capper->lock();
  core::ScopeGuard release([capper] {
    capper->unlock();
    capper->cap();
  });
  co_return co_await ad->show();
}

}  // namespace zo::services
