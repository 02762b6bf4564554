#pragma once

#include <zo/ads/IAd.hpp>
#include <zo/core/ObserverManager.hpp>

namespace zo::ads {

/// An ad that never loads, never shows and sends nothing: "no ad for this format". Observers may
/// be added; no event is ever dispatched.
class NullAd : public virtual IAd, public core::ObserverManager<AdObserver> {
 public:
  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;
};

}  // namespace zo::ads
