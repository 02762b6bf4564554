#pragma once

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>

#include <memory>
#include <vector>

namespace zo::ads {

/// A full-screen waterfall: ordered items; a show goes down the items until one gives a result
/// other than `Failed`.
class MultiFullScreenAd : public IFullScreenAd, public core::ObserverManager<AdObserver> {
 public:
  MultiFullScreenAd();
  ~MultiFullScreenAd() override;

  MultiFullScreenAd& addItem(const std::shared_ptr<IFullScreenAd>& item);

  void destroy() override;
  bool isLoaded() const override;
  /// Loads the unloaded items one after another; true when any of those loads succeeded. With
  /// no item to load, whether the waterfall is loaded (`isLoaded`).
  core::Task<bool> load() override;
  /// Shows the items in order until one gives a result other than `Failed`; after each item,
  /// shown or not, an unloaded item gets a detached load.
  core::Task<AdResult> show() override;

 private:
  std::vector<std::shared_ptr<IFullScreenAd>> items_;
  core::ObserverHandle handle_;
};

}  // namespace zo::ads
