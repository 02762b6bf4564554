// The network side of the configuration: one configuration per entry of "networks". Each network
// says how its bridge starts and which formats it serves (its bridge's call for each); the rest is
// `NetworkConfig`'s.
#include <zo/ad_mob/BridgeTraits.hpp>
#include <zo/app_lovin/BridgeTraits.hpp>
#include <zo/core/Logger.hpp>
#include <zo/facebook_ads/BridgeTraits.hpp>
#include <zo/iron_source/BridgeTraits.hpp>
#include <zo/services/config/AdMobConfig.hpp>
#include <zo/services/config/AppLovinConfig.hpp>
#include <zo/services/config/FacebookAdsConfig.hpp>
#include <zo/services/config/IronSourceConfig.hpp>
#include <zo/services/config/NullNetworkConfig.hpp>
#include <zo/services/config/UnityAdsConfig.hpp>
#include <zo/services/config/VungleConfig.hpp>
#include <zo/unity_ads/BridgeTraits.hpp>
#include <zo/vungle/BridgeTraits.hpp>

namespace zo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;

// Throws when "app_id" is missing or not a string. The networks that call it therefore fail while
// the entry is being parsed, before a bridge exists.
std::string appId(const nlohmann::json& network) { return network.at("app_id").get<std::string>(); }

}  // namespace

// A missing or non-string "network" throws, while a name that is merely unknown does not: it
// leaves the switch through Null, is logged, and still yields a configuration, so the manager's
// list keeps one element per entry.
std::shared_ptr<INetworkConfig> INetworkConfig::parse(const nlohmann::json& network) {
  const auto name = network.at("network").get<std::string>();
  switch (AdsConfigUtils::parseNetwork(name)) {
    case AdNetwork::AdMob: return std::make_shared<AdMobConfig>(network);
    case AdNetwork::AppLovin: return std::make_shared<AppLovinConfig>(network);
    case AdNetwork::FacebookAds: return std::make_shared<FacebookAdsConfig>(network);
    case AdNetwork::IronSource: return std::make_shared<IronSourceConfig>(network);
    case AdNetwork::UnityAds: return std::make_shared<UnityAdsConfig>(network);
    case AdNetwork::Vungle: return std::make_shared<VungleConfig>(network);
    case AdNetwork::Null: break;
  }
  core::Logger::getSystemLogger().warn("%s: unknown network \"%s\" makes only null ads", __PRETTY_FUNCTION__,
                                       name.c_str());
  return std::make_shared<NullNetworkConfig>();
}

// The entry's contents are not read, as this bridge starts without a key. The constructor only
// hands functions to `NetworkConfig`: the first runs in `initialize()`, the others when `createAd`
// finds their format in the table. No time-out is passed, so the wait for the initialise has no
// limit.
AdMobConfig::AdMobConfig(const nlohmann::json&)
    : NetworkConfig(
          [](ad_mob::IBridge& bridge) { return bridge.initialize(); },
          {
              {AdFormat::Banner,
               [](auto& bridge, const auto& id) { return bridge.createBannerAd(id, ad_mob::BannerAdSize::Banner); }},
              {AdFormat::Rectangle,
               [](auto& bridge, const auto& id) {
                 // A rectangle is made by the banner call with another size, so both formats give
                 // the bridge's banner type and differ in this argument alone.
                 return bridge.createBannerAd(id, ad_mob::BannerAdSize::MediumRectangle);
               }},
              {AdFormat::AppOpen, [](auto& bridge, const auto& id) { return bridge.createAppOpenAd(id); }},
              {AdFormat::Interstitial, [](auto& bridge, const auto& id) { return bridge.createInterstitialAd(id); }},
              {AdFormat::RewardedInterstitial,
               [](auto& bridge, const auto& id) { return bridge.createRewardedInterstitialAd(id); }},
              {AdFormat::Rewarded, [](auto& bridge, const auto& id) { return bridge.createRewardedAd(id); }},
          }) {}

// The bridge is null until `initialize()` has made it. A hash given earlier is dropped and not
// kept for later, so test devices have to be added after that point.
void AdMobConfig::addTestDevice(const std::string& hash) {
  if (bridge_) bridge_->addTestDevice(hash);
}

// Does nothing before `initialize()` has made the bridge.
void AdMobConfig::openTestSuite() {
  if (bridge_) bridge_->openTestSuite();
}

// Starts without a key and waits without limit, like AdMob. App-open and rewarded interstitial
// have no row here, so a request for them falls through the table and gets the null ad of that
// kind.
FacebookAdsConfig::FacebookAdsConfig(const nlohmann::json&)
    : NetworkConfig(
          [](facebook_ads::IBridge& bridge) { return bridge.initialize(); },
          {
              {AdFormat::Banner,
               [](auto& bridge, const auto& id) {
                 return bridge.createBannerAd(id, facebook_ads::BannerAdSize::Banner);
               }},
              {AdFormat::Rectangle,
               [](auto& bridge, const auto& id) {
                 return bridge.createBannerAd(id, facebook_ads::BannerAdSize::Rectangle);
               }},
              {AdFormat::Interstitial, [](auto& bridge, const auto& id) { return bridge.createInterstitialAd(id); }},
              {AdFormat::Rewarded, [](auto& bridge, const auto& id) { return bridge.createRewardedAd(id); }},
          }) {}

// As with AdMob, a hash that comes before the bridge exists is lost.
void FacebookAdsConfig::addTestDevice(const std::string& hash) {
  if (bridge_) bridge_->addTestDevice(hash);
}

// The key is read while the configuration is constructed and copied into the start function. The
// JSON entry is therefore not needed any more when `initialize()` runs later, and a missing key
// shows up at parsing.
IronSourceConfig::IronSourceConfig(const nlohmann::json& network)
    : NetworkConfig(
          [appKey = appId(network)](iron_source::IBridge& bridge) { return bridge.initialize(appKey); },
          {
              // "banner" and "rect" share the bridge's one banner.
              {AdFormat::Banner,
               [](auto& bridge, const auto& id) {
                 return bridge.createBannerAd(id, iron_source::BannerAdSize::Banner);
               }},
              {AdFormat::Rectangle,
               [](auto& bridge, const auto& id) {
                 return bridge.createBannerAd(id, iron_source::BannerAdSize::Rectangle);
               }},
              {AdFormat::Interstitial, [](auto& bridge, const auto& id) { return bridge.createInterstitialAd(id); }},
              {AdFormat::Rewarded, [](auto& bridge, const auto& id) { return bridge.createRewardedAd(id); }},
          }) {}

// There is no rectangle row, so that format gets a null ad instead of a banner of the wrong size.
// The last argument turns on the timed wait: with "time_out": 10 the manager goes on to the next
// network after ten seconds at the latest, even if this initialise is still running.
UnityAdsConfig::UnityAdsConfig(const nlohmann::json& network)
    : NetworkConfig(
          [gameId = appId(network)](unity_ads::IBridge& bridge) { return bridge.initialize(gameId, false); },
          {
              {AdFormat::Banner,
               [](auto& bridge, const auto& id) { return bridge.createBannerAd(id, unity_ads::BannerAdSize::Banner); }},
              {AdFormat::Interstitial, [](auto& bridge, const auto& id) { return bridge.createInterstitialAd(id); }},
              {AdFormat::Rewarded, [](auto& bridge, const auto& id) { return bridge.createRewardedAd(id); }},
          },
          TimedInitialize::timeOut(network)) {}

// In `appId = appId(network)` the right side still means the function above; inside the lambda's
// body the same name means the captured string. Formats other than rewarded get null ads.
VungleConfig::VungleConfig(const nlohmann::json& network)
    : NetworkConfig([appId = appId(network)](vungle::IBridge& bridge) { return bridge.initialize(appId); },
                    {
                        {AdFormat::Rewarded, [](auto& bridge, const auto& id) { return bridge.createRewardedAd(id); }},
                    },
                    TimedInitialize::timeOut(network)) {}

// Without a time-out argument the wait has no limit, so the networks listed after this one start
// when its initialise has ended. Two instances with different ids lead to the same bridge call.
AppLovinConfig::AppLovinConfig(const nlohmann::json& network)
    : NetworkConfig([key = appId(network)](app_lovin::IBridge& bridge) { return bridge.initialize(key); },
                    {
                        // The one rewarded ad: the instance's id is not used.
                        {AdFormat::Rewarded, [](auto& bridge, const auto&) { return bridge.createRewardedAd(); }},
                    }) {}

// Ends as soon as it is awaited, so the manager's loop needs no special case for unknown networks.
core::Task<void> NullNetworkConfig::initialize() { co_return; }

// The manager looks a configuration up by its network, so it gets here only when asked for the
// Null network.
std::shared_ptr<ads::IAd> NullNetworkConfig::createAd(AdFormat format, const std::string&) {
  return AdsConfigUtils::nullAdOf(format);
}

}  // namespace zo::services
