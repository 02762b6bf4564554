#pragma once

#include <zo/ads/GuardedAd.hpp>
#include <zo/ads/IBannerAd.hpp>

namespace zo::ads {

/// The guard of a network banner. Banner calls pass through unchanged; once loaded, the guard
/// stays loaded for its whole life.
class GuardedBannerAd : public IBannerAd, public GuardedAd {
 public:
  explicit GuardedBannerAd(const std::shared_ptr<IBannerAd>& ad);

  bool isVisible() const override;
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

  bool isDisplaying() const override;

 private:
  std::shared_ptr<IBannerAd> bannerAd_;
};

}  // namespace zo::ads
