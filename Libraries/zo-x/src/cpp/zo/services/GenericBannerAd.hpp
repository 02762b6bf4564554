#pragma once

#include <zo/ads/IBannerAd.hpp>
#include <zo/services/GenericAd.hpp>
#include <zo/ui/Metrics.hpp>

namespace zo::services {

/// The configured banner: the capped, retried loading of `GenericAd` plus the conversion between
/// the game frame (points, origin bottom left, y up) and the native frame of the wrapped banner
/// (pixels, origin top left, y down). The pixel-per-point ratio r and the window height H are
/// read once, at construction; nothing is rounded here.
class GenericBannerAd : public ads::IBannerAd, public GenericAd {
 public:
  /// Anchors the wrapped banner at its bottom-left corner, the game frame's (0, 0).
  GenericBannerAd(const std::shared_ptr<ads::IBannerAd>& banner, const std::shared_ptr<ads::ICapper>& loadCapper,
                  const std::shared_ptr<ads::IRetrier>& retrier);

  bool isVisible() const override;
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

 private:
  float ratio() const;

  std::shared_ptr<ads::IBannerAd> banner_;
  ui::Metrics metrics_;
  float screenHeight_ = 0.0f;
};

}  // namespace zo::services
