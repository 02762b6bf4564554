#pragma once

#include <zo/ads/AdObserver.hpp>
#include <zo/core/IObserverManager.hpp>
#include <zo/core/ObserverHandle.hpp>

namespace zo::ads {

/// Raising and relaying the three ad events. Each event calls only the observers whose member
/// for it is set. A relay is one observer registered on an inner ad that re-dispatches every
/// event unchanged to an outer registry; its removal is kept in an `ObserverHandle`.
class AdEvents {
 public:
  using Registry = core::IObserverManager<AdObserver>;

  static void loaded(Registry& registry);
  static void loadResult(Registry& registry, const AdLoadResult& result);
  static void clicked(Registry& registry);

  /// An observer that re-dispatches each event to `target`.
  static AdObserver relayTo(Registry& target);
  /// Registers `observer` on `source` and stores its removal in `handle`.
  static void observe(Registry& source, const AdObserver& observer, core::ObserverHandle& handle);
  /// `observe` with `relayTo(target)`.
  static void relay(Registry& source, Registry& target, core::ObserverHandle& handle);
};

}  // namespace zo::ads
