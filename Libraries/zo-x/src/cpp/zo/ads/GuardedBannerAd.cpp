#include <zo/ads/GuardedBannerAd.hpp>

namespace zo::ads {

GuardedBannerAd::GuardedBannerAd(const std::shared_ptr<IBannerAd>& ad) : GuardedAd(ad), bannerAd_(ad) {}

bool GuardedBannerAd::isVisible() const {
  return bannerAd_->isVisible();
}

void GuardedBannerAd::setVisible(bool visible) {
  bannerAd_->setVisible(visible);
}

std::pair<float, float> GuardedBannerAd::getAnchor() const {
  return bannerAd_->getAnchor();
}

void GuardedBannerAd::setAnchor(float x, float y) {
  bannerAd_->setAnchor(x, y);
}

std::pair<float, float> GuardedBannerAd::getPosition() const {
  return bannerAd_->getPosition();
}

void GuardedBannerAd::setPosition(float x, float y) {
  bannerAd_->setPosition(x, y);
}

std::pair<float, float> GuardedBannerAd::getSize() const {
  return bannerAd_->getSize();
}

void GuardedBannerAd::setSize(float width, float height) {
  bannerAd_->setSize(width, height);
}

bool GuardedBannerAd::isDisplaying() const {
  return false;
}

}  // namespace zo::ads
