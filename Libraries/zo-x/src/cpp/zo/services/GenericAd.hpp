#pragma once

#include <zo/ads/IAd.hpp>
#include <zo/ads/ICapper.hpp>
#include <zo/ads/IRetrier.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>

#include <memory>

namespace zo::services {

/// The load half of every configured ad: each load first asks the load capper, a failed load
/// starts the retry loop and a successful one stops it. The wrapped ad's events are relayed,
/// whoever started the load.
class GenericAd : public virtual ads::IAd, public core::ObserverManager<ads::AdObserver> {
 public:
  GenericAd(const std::shared_ptr<ads::IAd>& ad, const std::shared_ptr<ads::ICapper>& capper,
            const std::shared_ptr<ads::IRetrier>& retrier);
  /// Removes the relay; destroys nothing.
  ~GenericAd() override;

  /// Destroys the wrapped ad, removes the relay and stops the retrier.
  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;
  /// One capped load attempt: refused (false, the wrapped ad not asked) while the load capper is
  /// capped. The retry loop's attempts are these.
  virtual core::Task<bool> loadInternal();

 protected:
  std::shared_ptr<ads::IAd> ad_;
  std::shared_ptr<ads::ICapper> capper_;
  std::shared_ptr<ads::IRetrier> retrier_;
  core::ObserverHandle handle_;

 private:
  static core::Task<void> retry(std::weak_ptr<ads::IRetrier> retrier, ads::IRetrier::Operation operation);
  static core::Task<bool> refused();

  // Held weakly by the retry operation: a loop that outlives the ad makes no more attempts.
  std::shared_ptr<GenericAd*> self_;
};

}  // namespace zo::services
