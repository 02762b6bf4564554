#include <zo/services/GenericBannerAd.hpp>

#include <engine/Director.hpp>

namespace zo::services {

GenericBannerAd::GenericBannerAd(const std::shared_ptr<ads::IBannerAd>& banner,
                                 const std::shared_ptr<ads::ICapper>& loadCapper,
                                 const std::shared_ptr<ads::IRetrier>& retrier)
    : ForwardingBannerAd(Reads::FromTarget),
      GenericAd(banner, loadCapper, retrier),
      banner_(banner),
      metrics_(0.0f, 1.0f, 1.0f) {
  // In this order: the host sees the anchor's move before the density query.
  banner_->setAnchor(0.0f, 1.0f);
  metrics_ = ui::Metrics::fromPoint(1.0f);
  screenHeight_ = engine::Director::getInstance()->getWinSize().height;
}

float GenericBannerAd::ratio() const { return metrics_.toPixel(); }

void GenericBannerAd::forEachTarget(const std::function<void(ads::IBannerAd&)>& call) { call(*banner_); }

const ads::IBannerAd* GenericBannerAd::firstTarget() const { return banner_.get(); }

// The anchor's y is flipped within the banner, the position's within the window; positions and
// sizes are scaled by r.
std::pair<float, float> GenericBannerAd::toTarget(Quantity quantity, std::pair<float, float> value) const {
  const auto [x, y] = value;
  if (quantity == Quantity::Anchor) {
    return {x, 1.0f - y};
  }
  const float up = quantity == Quantity::Position ? screenHeight_ - y : y;
  return {x * ratio(), up * ratio()};
}

std::pair<float, float> GenericBannerAd::fromTarget(Quantity quantity, std::pair<float, float> value) const {
  const auto [x, y] = value;
  if (quantity == Quantity::Anchor) {
    return {x, 1.0f - y};
  }
  const float down = y / ratio();
  return {x / ratio(), quantity == Quantity::Position ? screenHeight_ - down : down};
}

}  // namespace zo::services
