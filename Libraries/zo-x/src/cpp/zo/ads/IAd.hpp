#pragma once

#include <zo/ads/AdObserver.hpp>
#include <zo/core/IObserverManager.hpp>
#include <zo/core/Task.hpp>

namespace zo::ads {

/// Any ad: load, loaded state, destruction and one observer registry. The registry interface is
/// a virtual base everywhere, so an ad object holds exactly one registry whatever its wrappers
/// and shared bases.
class IAd : public virtual core::IObserverManager<AdObserver> {
 public:
  ~IAd() override = default;

  /// Ends the ad; it is not used afterwards except to be released.
  virtual void destroy() = 0;
  /// Whether an ad is ready to show now.
  virtual bool isLoaded() const = 0;
  /// Loads an ad; completes with true when one is ready. Lazy, like every task.
  virtual core::Task<bool> load() = 0;
};

}  // namespace zo::ads
