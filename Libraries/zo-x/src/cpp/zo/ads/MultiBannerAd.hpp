#pragma once

#include <zo/ads/IBannerAd.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>

#include <memory>
#include <set>
#include <vector>

namespace zo::ads {

/// A banner waterfall: ordered items, of which the first that has ever loaded holds the screen.
/// An item never leaves the loaded set, so an earlier item that loads late takes the screen from
/// a later one and the screen never falls back to a later item.
class MultiBannerAd : public IBannerAd, public core::ObserverManager<AdObserver> {
 public:
  MultiBannerAd();
  ~MultiBannerAd() override;

  /// Appends an item and tells it the current visible flag.
  MultiBannerAd& addItem(const std::shared_ptr<IBannerAd>& item);

  void destroy() override;
  bool isLoaded() const override;
  /// Loads the never-loaded items one after another; true when any of those loads succeeded
  /// (false also when no item was left to load).
  core::Task<bool> load() override;

  bool isVisible() const override;
  /// Stores the flag, re-chooses the active item and starts a detached load of every item that
  /// never loaded, whatever the flag.
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  /// The largest width and the largest height over all items.
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

  /// Makes the first loaded item (in item order) active and gives it the visible flag; the
  /// previously active item is hidden.
  void invalidate();

 private:
  bool hasLoaded(const std::shared_ptr<IBannerAd>& item) const;
  void onItemLoaded(const std::weak_ptr<IBannerAd>& item);

  bool visible_ = false;
  std::pair<float, float> anchor_{0.0f, 0.0f};
  std::pair<float, float> position_{0.0f, 0.0f};
  std::vector<std::shared_ptr<IBannerAd>> items_;
  core::ObserverHandle handle_;
  std::shared_ptr<IBannerAd> activeItem_;
  std::set<std::shared_ptr<IBannerAd>> loadedItems_;
};

}  // namespace zo::ads
