#pragma once

#include <zo/ads/BannerFrame.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/NullAd.hpp>

#include <cstdint>

namespace zo::ads {

/// A banner instance that cannot be served. It keeps its geometry, in whole pixels, so what is
/// set can be read back; nothing is sent anywhere.
class NullBannerAd : public IBannerAd, public NullAd {
 public:
  bool isVisible() const override;
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

 private:
  bool visible_ = false;
  BannerFrame<std::int32_t> frame_;
};

}  // namespace zo::ads
