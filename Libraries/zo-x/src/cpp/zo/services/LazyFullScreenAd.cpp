#include <zo/ads/AdEvents.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ScopeGuard.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

namespace zo::services {

LazyFullScreenAd::LazyFullScreenAd(const std::shared_ptr<ads::ICapper>& showCapper) : displayCapper_(showCapper) {}

LazyFullScreenAd::~LazyFullScreenAd() {
  handle_.clear();
}

void LazyFullScreenAd::setAd(const std::shared_ptr<ads::IFullScreenAd>& ad) {
  handle_.clear();
  if (!ad) {
    return;
  }
  ads::AdEvents::relay(*ad, *this, handle_);
  ad_ = ad;
  core::noAwait(ad_->load());
}

void LazyFullScreenAd::destroy() {
  if (ad_) {
    ad_->destroy();
  }
  handle_.clear();
}

bool LazyFullScreenAd::isLoaded() const {
  return ad_ && ad_->isLoaded();
}

core::Task<bool> LazyFullScreenAd::load() {
  if (!ad_) {
    co_return false;
  }
  const auto ad = ad_;
  co_return co_await ad->load();
}

core::Task<ads::AdResult> LazyFullScreenAd::show() {
  if (!ad_) {
    co_return ads::AdResult::NoAd;
  }
  if (displayCapper_->isCapped()) {
    co_return ads::AdResult::Capped;
  }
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
