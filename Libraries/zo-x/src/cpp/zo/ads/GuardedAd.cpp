/*
 * Keeps the loaded and loading flags around a wrapped ad and relays its events until destruction.
 */
#include <zo/ads/AdEvents.hpp>
#include <zo/ads/GuardedAd.hpp>
#include <zo/core/ScopeGuard.hpp>

namespace zo::ads {

GuardedAd::GuardedAd(const std::shared_ptr<IAd>& ad) : ad_(ad) { AdEvents::relay(*ad_, *this, handle_); }

GuardedAd::~GuardedAd() { handle_.clear(); }

void GuardedAd::destroy() {
  ad_->destroy();
  // Cleared second, so events the ad raises while being destroyed still reach this guard's
  // observers.
  handle_.clear();
}

bool GuardedAd::isLoaded() const { return loaded_; }

bool GuardedAd::isLoading() const { return loading_; }

core::Task<bool> GuardedAd::load() {
  if (loaded_) {
    co_return true;
  }
  if (isDisplaying() || loading_) {
    // A running load is not joined.
    co_return false;
  }
  loading_ = true;
  core::ScopeGuard done([this] { loading_ = false; });
  // A failed load stores false, so the next call may try again.
  loaded_ = co_await ad_->load();
  co_return loaded_;
}

}  // namespace zo::ads
