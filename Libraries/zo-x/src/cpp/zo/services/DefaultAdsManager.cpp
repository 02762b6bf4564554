#include <zo/ads/Capper.hpp>
#include <zo/ads/NullBannerAd.hpp>
#include <zo/ads/NullFullScreenAd.hpp>
#include <zo/core/Logger.hpp>
#include <zo/services/DefaultAdsManager.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>

#include <exception>

namespace zo::services {

using ads::AdFormat;

DefaultAdsManager::DefaultAdsManager(const std::string& configuration)
    : config_(AdsConfig::parse(configuration)), showCapper_(std::make_shared<ads::Capper>(ShowInterval)) {
  // Every format looked up later with `at()` gets its entry in these two loops; one left out would
  // make that lookup throw `std::out_of_range`.
  for (const auto format : {AdFormat::Banner, AdFormat::Rectangle}) {
    bannerAds_.emplace(format, std::make_shared<LazyBannerAd>());
  }
  for (const auto format :
       {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::RewardedInterstitial, AdFormat::Rewarded}) {
    fullScreenAds_.emplace(format, std::make_shared<LazyFullScreenAd>(showCapper_));
  }
}

core::Task<bool> DefaultAdsManager::initialize() {
  if (initializing_) {
    core::Logger::getSystemLogger().error("%s: the ads manager is initialised once only", __PRETTY_FUNCTION__);
    co_return false;
  }
  // Set before the first suspension, so a second call made while the networks are still starting
  // is refused too. It is never reset, so after a network error this object cannot be initialised
  // again.
  initializing_ = true;
  auto networks = config_->initialize();
  co_await networks;
  initializeBannerAd(AdFormat::Banner);
  initializeBannerAd(AdFormat::Rectangle);
  initializeFullScreenAd(AdFormat::AppOpen);
  initializeFullScreenAd(AdFormat::Interstitial);
  initializeFullScreenAd(AdFormat::RewardedInterstitial);
  initializeFullScreenAd(AdFormat::Rewarded);
  co_return true;
}

void DefaultAdsManager::initializeBannerAd(AdFormat format) {
  std::shared_ptr<ads::IBannerAd> banner;
  try {
    // A plain NullAd (the format has no entry) is no banner: the lazy ad then stays without one.
    banner = std::dynamic_pointer_cast<ads::IBannerAd>(config_->createAd(format));
  } catch (const std::exception& error) {
    core::Logger::getSystemLogger().error("%s: the %s ad could not be built, it gets none: %s", __PRETTY_FUNCTION__,
                                          AdsConfigUtils::toString(format), error.what());
    // After an exception the lazy ad does receive an object, unlike the unconfigured case, where
    // the cast yields null and `setAd` is skipped.
    banner = std::make_shared<ads::NullBannerAd>();
  }
  if (banner) {
    bannerAds_.at(format)->setAd(banner);
  }
}

void DefaultAdsManager::initializeFullScreenAd(AdFormat format) {
  std::shared_ptr<ads::IFullScreenAd> ad;
  try {
    ad = std::dynamic_pointer_cast<ads::IFullScreenAd>(config_->createAd(format));
  } catch (const std::exception& error) {
    core::Logger::getSystemLogger().error("%s: the %s ad could not be built, it gets none: %s", __PRETTY_FUNCTION__,
                                          AdsConfigUtils::toString(format), error.what());
    ad = std::make_shared<ads::NullFullScreenAd>();
  }
  // Null means that `createAd` gave nothing usable as a full-screen ad; the lazy ad is then left
  // as the constructor made it.
  if (ad) {
    fullScreenAds_.at(format)->setAd(ad);
  }
}

void DefaultAdsManager::addTestDevice(const std::string& hash) { config_->addTestDevice(hash); }

void DefaultAdsManager::openTestSuite() { config_->openTestSuite(ads::AdNetwork::AdMob); }

std::shared_ptr<ads::IBannerAd> DefaultAdsManager::getBannerAd() const { return bannerAds_.at(AdFormat::Banner); }

std::shared_ptr<ads::IBannerAd> DefaultAdsManager::getRectangleAd() const { return bannerAds_.at(AdFormat::Rectangle); }

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getAppOpenAd() const {
  return fullScreenAds_.at(AdFormat::AppOpen);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getInterstitialAd() const {
  return fullScreenAds_.at(AdFormat::Interstitial);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getRewardedInterstitialAd() const {
  return fullScreenAds_.at(AdFormat::RewardedInterstitial);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getRewardedAd() const {
  return fullScreenAds_.at(AdFormat::Rewarded);
}

}  // namespace zo::services
