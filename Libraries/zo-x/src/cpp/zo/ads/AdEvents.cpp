/*
 * Raises ad events by handing the registry a callback to run against its observers, and links two
 * registries through an observer that raises the same events on the second.
 */
#include <zo/ads/AdEvents.hpp>

namespace zo::ads {

void AdEvents::loaded(Registry& registry) {
  registry.dispatchEvent([](const AdObserver& observer) {
    if (observer.onLoaded) {
      observer.onLoaded();
    }
  });
}

void AdEvents::loadResult(Registry& registry, const AdLoadResult& result) {
  registry.dispatchEvent([&result](const AdObserver& observer) {
    if (observer.onLoadResult) {
      observer.onLoadResult(result);
    }
  });
}

void AdEvents::clicked(Registry& registry) {
  registry.dispatchEvent([](const AdObserver& observer) {
    if (observer.onClicked) {
      observer.onClicked();
    }
  });
}

// The members are filled by position, so their order must match AdObserver's; the lambdas refer to
// `target`, which must outlive the observer.
AdObserver AdEvents::relayTo(Registry& target) {
  return AdObserver{
      [&target] { loaded(target); },
      [&target](const AdLoadResult& result) { loadResult(target, result); },
      [&target] { clicked(target); },
  };
}

void AdEvents::observe(Registry& source, const AdObserver& observer, core::ObserverHandle& handle) {
  const int id = source.addObserver(observer);
  // `source` is held by reference, so it must still exist when the handle runs this removal.
  handle.add([&source, id] { source.removeObserver(id); });
}

void AdEvents::relay(Registry& source, Registry& target, core::ObserverHandle& handle) {
  observe(source, relayTo(target), handle);
}

}  // namespace zo::ads
