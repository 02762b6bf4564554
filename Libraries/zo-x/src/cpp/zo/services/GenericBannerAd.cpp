#include <zo/services/GenericBannerAd.hpp>

#include <engine/Director.hpp>

namespace zo::services {

GenericBannerAd::GenericBannerAd(const std::shared_ptr<ads::IBannerAd>& banner,
                                 const std::shared_ptr<ads::ICapper>& loadCapper,
                                 const std::shared_ptr<ads::IRetrier>& retrier)
    : GenericAd(banner, loadCapper, retrier), banner_(banner), metrics_(0.0f, 1.0f, 1.0f) {
  // In this order: the host sees the anchor's move before the density query.
  banner_->setAnchor(0.0f, 1.0f);
  metrics_ = ui::Metrics::fromPoint(1.0f);
  screenHeight_ = engine::Director::getInstance()->getWinSize().height;
}

float GenericBannerAd::ratio() const {
  return metrics_.toPixel();
}

bool GenericBannerAd::isVisible() const {
  return banner_->isVisible();
}

void GenericBannerAd::setVisible(bool visible) {
  banner_->setVisible(visible);
}

std::pair<float, float> GenericBannerAd::getAnchor() const {
  const auto [x, y] = banner_->getAnchor();
  return {x, 1.0f - y};
}

void GenericBannerAd::setAnchor(float x, float y) {
  banner_->setAnchor(x, 1.0f - y);
}

std::pair<float, float> GenericBannerAd::getPosition() const {
  const auto [x, y] = banner_->getPosition();
  return {x / ratio(), screenHeight_ - y / ratio()};
}

void GenericBannerAd::setPosition(float x, float y) {
  banner_->setPosition(x * ratio(), (screenHeight_ - y) * ratio());
}

std::pair<float, float> GenericBannerAd::getSize() const {
  const auto [width, height] = banner_->getSize();
  return {width / ratio(), height / ratio()};
}

void GenericBannerAd::setSize(float width, float height) {
  banner_->setSize(width * ratio(), height * ratio());
}

}  // namespace zo::services
