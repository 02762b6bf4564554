#pragma once

#include <zo/ads/IAd.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>

#include <memory>

namespace zo::ads {

/// The state keeper put around every ad a network bridge makes. It remembers whether its ad
/// loaded, refuses a load while one runs or while the ad is on screen, and relays the ad's events
/// to its own observers. Events never change the flags, and `isLoaded` never asks the host.
/// The flags are reset by scope guards, so an inner operation that throws does not leave the
/// guard refusing for ever.
class GuardedAd : public virtual IAd, public core::ObserverManager<AdObserver> {
 public:
  explicit GuardedAd(const std::shared_ptr<IAd>& ad);
  ~GuardedAd() override;

  /// Destroys the wrapped ad, then removes the relay.
  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;

  virtual bool isDisplaying() const = 0;
  bool isLoading() const;

 protected:
  bool loaded_ = false;

 private:
  std::shared_ptr<IAd> ad_;
  bool loading_ = false;
  core::ObserverHandle handle_;
};

}  // namespace zo::ads
