/*
 * Lets a show through only when the ad is loaded and neither loading nor displaying.
 */
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/core/ScopeGuard.hpp>

namespace zo::ads {

GuardedFullScreenAd::GuardedFullScreenAd(const std::shared_ptr<IFullScreenAd>& ad) : GuardedAd(ad), fullScreenAd_(ad) {}

core::Task<AdResult> GuardedFullScreenAd::show() {
  if (!loaded_ || isLoading() || displaying_) {
    co_return AdResult::Failed;
  }
  displaying_ = true;
  // Cleared before the show starts, so even a failed show needs a new load first.
  loaded_ = false;
  core::ScopeGuard done([this] { displaying_ = false; });
  co_return co_await fullScreenAd_->show();
}

bool GuardedFullScreenAd::isDisplaying() const { return displaying_; }

}  // namespace zo::ads
