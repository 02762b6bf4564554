// The network side of the configuration: one configuration per entry of "networks".
#include <zo/ad_mob/BridgeTraits.hpp>
#include <zo/ads/NullAd.hpp>
#include <zo/app_lovin/BridgeTraits.hpp>
#include <zo/core/Logger.hpp>
#include <zo/facebook_ads/BridgeTraits.hpp>
#include <zo/iron_source/BridgeTraits.hpp>
#include <zo/services/config/AdMobConfig.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/AppLovinConfig.hpp>
#include <zo/services/config/FacebookAdsConfig.hpp>
#include <zo/services/config/IronSourceConfig.hpp>
#include <zo/services/config/NullNetworkConfig.hpp>
#include <zo/services/config/TimedInitialize.hpp>
#include <zo/services/config/UnityAdsConfig.hpp>
#include <zo/services/config/VungleConfig.hpp>
#include <zo/unity_ads/BridgeTraits.hpp>
#include <zo/vungle/BridgeTraits.hpp>

namespace zo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;

core::Task<bool> falseAtOnce() {
  co_return false;
}

std::int32_t readTimeOut(const nlohmann::json& network) {
  return network.contains("time_out") ? AdsConfigUtils::toSeconds(network.at("time_out"), "time_out")
                                      : TimedInitialize::DefaultTimeOut;
}

}  // namespace

std::shared_ptr<INetworkConfig> INetworkConfig::parse(const nlohmann::json& network) {
  const auto name = network.at("network").get<std::string>();
  switch (AdsConfigUtils::parseNetwork(name)) {
    case AdNetwork::AdMob:
      return std::make_shared<AdMobConfig>(network);
    case AdNetwork::AppLovin:
      return std::make_shared<AppLovinConfig>(network);
    case AdNetwork::FacebookAds:
      return std::make_shared<FacebookAdsConfig>(network);
    case AdNetwork::IronSource:
      return std::make_shared<IronSourceConfig>(network);
    case AdNetwork::UnityAds:
      return std::make_shared<UnityAdsConfig>(network);
    case AdNetwork::Vungle:
      return std::make_shared<VungleConfig>(network);
    case AdNetwork::Null:
      break;
  }
  core::Logger::getSystemLogger().warn("%s: unknown network \"%s\" makes only null ads", __PRETTY_FUNCTION__,
                                       name.c_str());
  return std::make_shared<NullNetworkConfig>();
}

// ---- AdMob ---------------------------------------------------------------------------------

AdMobConfig::AdMobConfig(const nlohmann::json&) {}

core::Task<void> AdMobConfig::initialize() {
  // The result is not used: a network whose SDK reports a failure is used all the same.
  auto initialized = makeBridge()->initialize();
  co_await initialized;
}

std::shared_ptr<ads::IAd> AdMobConfig::createAd(AdFormat format, const std::string& id) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  switch (format) {
    case AdFormat::Banner:
      return bridge_->createBannerAd(id, ad_mob::BannerAdSize::Banner);
    case AdFormat::Rectangle:
      return bridge_->createBannerAd(id, ad_mob::BannerAdSize::MediumRectangle);
    case AdFormat::AppOpen:
      return bridge_->createAppOpenAd(id);
    case AdFormat::Interstitial:
      return bridge_->createInterstitialAd(id);
    case AdFormat::RewardedInterstitial:
      return bridge_->createRewardedInterstitialAd(id);
    case AdFormat::Rewarded:
      return bridge_->createRewardedAd(id);
    case AdFormat::Null:
      break;
  }
  return std::make_shared<ads::NullAd>();
}

void AdMobConfig::addTestDevice(const std::string& hash) {
  if (bridge_) bridge_->addTestDevice(hash);
}

void AdMobConfig::openTestSuite() {
  if (bridge_) bridge_->openTestSuite();
}

// ---- Facebook Audience Network -------------------------------------------------------------

FacebookAdsConfig::FacebookAdsConfig(const nlohmann::json&) {}

core::Task<void> FacebookAdsConfig::initialize() {
  // The result is not used: a network whose SDK reports a failure is used all the same.
  auto initialized = makeBridge()->initialize();
  co_await initialized;
}

std::shared_ptr<ads::IAd> FacebookAdsConfig::createAd(AdFormat format, const std::string& id) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  switch (format) {
    case AdFormat::Banner:
      return bridge_->createBannerAd(id, facebook_ads::BannerAdSize::Banner);
    case AdFormat::Rectangle:
      return bridge_->createBannerAd(id, facebook_ads::BannerAdSize::Rectangle);
    case AdFormat::Interstitial:
      return bridge_->createInterstitialAd(id);
    case AdFormat::Rewarded:
      return bridge_->createRewardedAd(id);
    default:
      return AdsConfigUtils::nullAdOf(format);
  }
}

void FacebookAdsConfig::addTestDevice(const std::string& hash) {
  if (bridge_) bridge_->addTestDevice(hash);
}

// ---- ironSource ----------------------------------------------------------------------------

IronSourceConfig::IronSourceConfig(const nlohmann::json& network) : appKey_(network.at("app_id").get<std::string>()) {}

core::Task<void> IronSourceConfig::initialize() {
  // The result is not used: a network whose SDK reports a failure is used all the same.
  auto initialized = makeBridge()->initialize(appKey_);
  co_await initialized;
}

std::shared_ptr<ads::IAd> IronSourceConfig::createAd(AdFormat format, const std::string& id) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  switch (format) {
    case AdFormat::Banner:
      return bridge_->createBannerAd(id, iron_source::BannerAdSize::Banner);
    case AdFormat::Rectangle:
      return bridge_->createBannerAd(id, iron_source::BannerAdSize::Rectangle);
    case AdFormat::Interstitial:
      return bridge_->createInterstitialAd(id);
    case AdFormat::Rewarded:
      return bridge_->createRewardedAd(id);
    default:
      return AdsConfigUtils::nullAdOf(format);
  }
}

// ---- Unity Ads -----------------------------------------------------------------------------

UnityAdsConfig::UnityAdsConfig(const nlohmann::json& network)
    : gameId_(network.at("app_id").get<std::string>()), timeOut_(readTimeOut(network)) {}

core::Task<void> UnityAdsConfig::initialize() {
  // The race starts the initialise at once; it must not keep the bridge alive after that.
  const std::weak_ptr<unity_ads::IBridge> bridge = makeBridge();
  auto raced = TimedInitialize::race(timeOut_, [bridge, gameId = gameId_] {
    const auto made = bridge.lock();
    return made ? made->initialize(gameId, false) : falseAtOnce();
  });
  co_await raced;
}

std::shared_ptr<ads::IAd> UnityAdsConfig::createAd(AdFormat format, const std::string& id) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  switch (format) {
    case AdFormat::Banner:
      return bridge_->createBannerAd(id, unity_ads::BannerAdSize::Banner);
    case AdFormat::Interstitial:
      return bridge_->createInterstitialAd(id);
    case AdFormat::Rewarded:
      return bridge_->createRewardedAd(id);
    default:
      return AdsConfigUtils::nullAdOf(format);
  }
}

// ---- Vungle --------------------------------------------------------------------------------

VungleConfig::VungleConfig(const nlohmann::json& network)
    : appId_(network.at("app_id").get<std::string>()), timeOut_(readTimeOut(network)) {}

core::Task<void> VungleConfig::initialize() {
  const std::weak_ptr<vungle::IBridge> bridge = makeBridge();
  auto raced = TimedInitialize::race(timeOut_, [bridge, appId = appId_] {
    const auto made = bridge.lock();
    return made ? made->initialize(appId) : falseAtOnce();
  });
  co_await raced;
}

std::shared_ptr<ads::IAd> VungleConfig::createAd(AdFormat format, const std::string& id) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  return format == AdFormat::Rewarded ? bridge_->createRewardedAd(id) : AdsConfigUtils::nullAdOf(format);
}

// ---- AppLovin ------------------------------------------------------------------------------

AppLovinConfig::AppLovinConfig(const nlohmann::json& network) : key_(network.at("app_id").get<std::string>()) {}

core::Task<void> AppLovinConfig::initialize() {
  // The result is not used: a network whose SDK reports a failure is used all the same.
  auto initialized = makeBridge()->initialize(key_);
  co_await initialized;
}

std::shared_ptr<ads::IAd> AppLovinConfig::createAd(AdFormat format, const std::string&) {
  if (format == AdFormat::Null) return std::make_shared<ads::NullAd>();
  if (!bridge_) return nullptr;
  return format == AdFormat::Rewarded ? bridge_->createRewardedAd() : AdsConfigUtils::nullAdOf(format);
}

// ---- no network ----------------------------------------------------------------------------

core::Task<void> NullNetworkConfig::initialize() {
  co_return;
}

std::shared_ptr<ads::IAd> NullNetworkConfig::createAd(AdFormat format, const std::string&) {
  return AdsConfigUtils::nullAdOf(format);
}

}  // namespace zo::services
