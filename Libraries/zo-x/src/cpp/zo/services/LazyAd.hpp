#pragma once

#include <zo/ads/AdEvents.hpp>
#include <zo/ads/AdObserver.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>
#include <zo/core/Task.hpp>

#include <memory>
#include <utility>

namespace zo::services {

/// What the lazy banner and the lazy full-screen ad share: the ad they stand for, once it has
/// arrived, and the one relay that listens to it. `Ad` is the interface they implement (and that
/// their real ad implements); `Base` is the class that implements it for them, `Ad` itself by
/// default.
template <class Ad, class Base = Ad>
class LazyAd : public Base, public core::ObserverManager<ads::AdObserver> {
 public:
  ~LazyAd() override { handle_.clear(); }

  /// Destroys the real ad, if any, and removes the relay; the ad itself is kept.
  void destroy() override {
    if (ad_) {
      ad_->destroy();
    }
    handle_.clear();
  }

  bool isLoaded() const override { return ad_ && ad_->isLoaded(); }

  core::Task<bool> load() override {
    if (!ad_) {
      co_return false;
    }
    const auto ad = ad_;
    co_return co_await ad->load();
  }

 protected:
  template <class... Args>
  explicit LazyAd(Args&&... args) : Base(std::forward<Args>(args)...) {}

  /// The first steps of `setAd`: the old ad stops relaying; an empty `ad` stops there (false, and
  /// the old ad stays in use); otherwise `relay` listens to the new ad, which becomes the ad.
  bool install(const std::shared_ptr<Ad>& ad, const ads::AdObserver& relay) {
    handle_.clear();
    if (!ad) {
      return false;
    }
    ads::AdEvents::observe(*ad, relay, handle_);
    ad_ = ad;
    return true;
  }

  std::shared_ptr<Ad> ad_;

 private:
  core::ObserverHandle handle_;
};

}  // namespace zo::services
