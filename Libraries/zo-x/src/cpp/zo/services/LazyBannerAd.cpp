#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/services/LazyBannerAd.hpp>

namespace zo::services {

void LazyBannerAd::setAd(const std::shared_ptr<ads::IBannerAd>& ad) {
  const bool installed =
      install(ad, ads::AdObserver{
                      [this] { onAdLoaded(); },
                      [this](const ads::AdLoadResult& result) { ads::AdEvents::loadResult(*this, result); },
                      [this] { ads::AdEvents::clicked(*this); },
                  });
  if (!installed) {
    return;
  }
  ad_->setVisible(visible_);
  ad_->setAnchor(anchor_.first, anchor_.second);
  ad_->setPosition(position_.first, position_.second);
  if (size_) {
    ad_->setSize(size_->first, size_->second);
  }
  core::noAwait(ad_->load());
}

void LazyBannerAd::onAdLoaded() {
  if (visible_) {
    // A freshly loaded banner is shown again, before the game hears of the load.
    ad_->setVisible(false);
    ad_->setVisible(true);
  }
  ads::AdEvents::loaded(*this);
}

bool LazyBannerAd::isVisible() const {
  return visible_;
}

void LazyBannerAd::setVisible(bool visible) {
  visible_ = visible;
  if (ad_) {
    ad_->setVisible(visible);
  }
}

std::pair<float, float> LazyBannerAd::getAnchor() const {
  return anchor_;
}

void LazyBannerAd::setAnchor(float x, float y) {
  anchor_ = {x, y};
  if (ad_) {
    ad_->setAnchor(x, y);
  }
}

std::pair<float, float> LazyBannerAd::getPosition() const {
  return position_;
}

void LazyBannerAd::setPosition(float x, float y) {
  position_ = {x, y};
  if (ad_) {
    ad_->setPosition(x, y);
  }
}

std::pair<float, float> LazyBannerAd::getSize() const {
  if (size_) {
    return *size_;
  }
  return ad_ ? ad_->getSize() : std::pair<float, float>{0.0f, 0.0f};
}

void LazyBannerAd::setSize(float width, float height) {
  size_ = std::pair<float, float>{width, height};
  if (ad_) {
    ad_->setSize(width, height);
  }
}

}  // namespace zo::services
