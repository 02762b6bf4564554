#pragma once

#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/services/GenericAd.hpp>
#include <zo/ui/Metrics.hpp>

#include <functional>

namespace zo::services {

/// The configured banner: the capped, retried loading of `GenericAd` plus the conversion between
/// the game frame (points, origin bottom left, y up) and the native frame of the wrapped banner
/// (pixels, origin top left, y down). The pixel-per-point ratio r and the window height H are
/// read once, at construction; nothing is rounded here.
class GenericBannerAd : public ads::ForwardingBannerAd<>, public GenericAd {
 public:
  /// Anchors the wrapped banner at its bottom-left corner, the game frame's (0, 0).
  GenericBannerAd(const std::shared_ptr<ads::IBannerAd>& banner, const std::shared_ptr<ads::ICapper>& loadCapper,
                  const std::shared_ptr<ads::IRetrier>& retrier);

 protected:
  void forEachTarget(const std::function<void(ads::IBannerAd&)>& call) override;
  const ads::IBannerAd* firstTarget() const override;
  /// Anchor (x, y) <-> (x, 1 - y); position (x, y) <-> (x r, (H - y) r); size (w, h) <-> (w r, h r).
  std::pair<float, float> toTarget(Quantity quantity, std::pair<float, float> value) const override;
  std::pair<float, float> fromTarget(Quantity quantity, std::pair<float, float> value) const override;

 private:
  float ratio() const;

  std::shared_ptr<ads::IBannerAd> banner_;
  ui::Metrics metrics_;
  float screenHeight_ = 0.0f;
};

}  // namespace zo::services
