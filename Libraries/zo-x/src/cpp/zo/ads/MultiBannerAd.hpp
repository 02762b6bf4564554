#pragma once

#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace zo::ads {

/// A banner waterfall: ordered items, of which the first that has ever loaded holds the screen.
/// An item never leaves the loaded set, so an earlier item that loads late takes the screen from
/// a later one and the screen never falls back to a later item. The anchor, position and size go
/// to every item; the anchor and position read back are the ones told.
class MultiBannerAd : public ForwardingBannerAd<>, public core::ObserverManager<AdObserver> {
 public:
  MultiBannerAd();
  ~MultiBannerAd() override;

  /// Appends an item and tells it the current visible flag.
  MultiBannerAd& addItem(const std::shared_ptr<IBannerAd>& item);

  void destroy() override;
  bool isLoaded() const override;
  /// Loads the never-loaded items one after another; true when any of those loads succeeded.
  /// With no item left to load, whether the waterfall is loaded (`isLoaded`).
  core::Task<bool> load() override;

  /// Stores the flag, re-chooses the active item and starts a detached load of every item that
  /// never loaded, whatever the flag.
  void setVisible(bool visible) override;
  /// The largest width and the largest height over all items.
  std::pair<float, float> getSize() const override;

  /// Makes the first loaded item (in item order) active and gives it the visible flag; the
  /// previously active item is hidden.
  void invalidate();

 protected:
  void forEachTarget(const std::function<void(IBannerAd&)>& call) override;
  const IBannerAd* firstTarget() const override;

 private:
  bool hasLoaded(const std::shared_ptr<IBannerAd>& item) const;
  void onItemLoaded(const std::weak_ptr<IBannerAd>& item);

  std::vector<std::shared_ptr<IBannerAd>> items_;
  core::ObserverHandle handle_;
  std::shared_ptr<IBannerAd> activeItem_;
  std::set<std::shared_ptr<IBannerAd>> loadedItems_;
};

}  // namespace zo::ads
