#pragma once

#include <zo/ads/IBannerAd.hpp>
#include <zo/services/LazyAd.hpp>

#include <optional>

namespace zo::services {

/// The banner handed to the game before any network is ready. It remembers what the game asked
/// of it (points, game frame) and passes it on, in a fixed order, when its real ad arrives with
/// `setAd`; it relays the real ad's events from then on.
class LazyBannerAd : public LazyAd<ads::IBannerAd> {
 public:
  /// Replaces the real ad: the old one stops relaying; an empty `ad` stops there (the old ad
  /// stays in use). A new ad gets the cached state (visible, anchor, position, and the size if
  /// one was set) and a detached load.
  void setAd(const std::shared_ptr<ads::IBannerAd>& ad);

  bool isVisible() const override;
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  /// The cached size; before any `setSize`, the ad's size, or (0, 0) without an ad.
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

 private:
  void onAdLoaded();

  bool visible_ = false;
  std::pair<float, float> anchor_{0.0f, 0.0f};
  std::pair<float, float> position_{0.0f, 0.0f};
  std::optional<std::pair<float, float>> size_;
};

}  // namespace zo::services
