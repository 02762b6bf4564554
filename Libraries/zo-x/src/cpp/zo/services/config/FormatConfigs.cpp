// The format side of the configuration: one configuration per entry of "ads".
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MultiBannerAd.hpp>
#include <zo/ads/MultiFullScreenAd.hpp>
#include <zo/ads/NullAd.hpp>
#include <zo/core/Logger.hpp>
#include <zo/services/GenericBannerAd.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/config/BannerFormatConfig.hpp>
#include <zo/services/config/FullScreenFormatConfig.hpp>
#include <zo/services/config/NullAdConfig.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>

namespace zo::services {

using ads::AdFormat;

// Only "format" is read here; the constructor of the chosen class reads the rest of the entry, so
// its JSON errors pass through to the caller.
std::shared_ptr<IAdConfig> IAdConfig::parse(const nlohmann::json& ad) {
  const auto name = ad.at("format").get<std::string>();
  switch (AdsConfigUtils::parseFormat(name)) {
    case AdFormat::Banner: return std::make_shared<BannerConfig>(ad);
    case AdFormat::Rectangle: return std::make_shared<RectangleConfig>(ad);
    case AdFormat::AppOpen: return std::make_shared<AppOpenConfig>(ad);
    case AdFormat::Interstitial: return std::make_shared<InterstitialConfig>(ad);
    case AdFormat::RewardedInterstitial: return std::make_shared<RewardedInterstitialConfig>(ad);
    case AdFormat::Rewarded: return std::make_shared<RewardedConfig>(ad);
    // With no `default`, a compiler that warns about switches can point out a format added to the
    // enum but not handled here.
    case AdFormat::Null: break;
  }
  core::Logger::getSystemLogger().warn("%s: unknown format \"%s\" is ignored", __PRETTY_FUNCTION__, name.c_str());
  // The other keys of such an entry are not read, so a format this code does not know cannot fail
  // the whole configuration.
  return std::make_shared<NullAdConfig>();
}

// "instance" is required, as `at` throws without it. A missing "load_interval" is accepted and
// leads to a `LockCapper`.
template <AdFormat Format>
BannerFormatConfig<Format>::BannerFormatConfig(const nlohmann::json& ad)
    : loadInterval_(ad, "load_interval"),
      retrier_(ad, "reload_params"),
      instance_(IAdInstanceConfig<ads::IBannerAd>::parse<ads::MultiBannerAd>(Format, ad.at("instance"))) {}

template <AdFormat Format>
std::shared_ptr<ads::IAd> BannerFormatConfig<Format>::createAd(
    const std::shared_ptr<INetworkConfigManager>& networks) const {
  return std::make_shared<GenericBannerAd>(instance_->createAd(networks), loadInterval_.create(), retrier_.create());
}

// For the rewarded formats the optional stays empty and "interval" is not even looked at, so a
// wrong value there raises no error.
template <AdFormat Format>
FullScreenFormatConfig<Format>::FullScreenFormatConfig(const nlohmann::json& ad)
    : displayInterval_(HasDisplayInterval ? std::optional<IntervalConfig>(std::in_place, ad, "interval")
                                          : std::nullopt),
      loadInterval_(ad, "load_interval"),
      retrier_(ad, "reload_params"),
      instance_(IAdInstanceConfig<ads::IFullScreenAd>::parse<ads::MultiFullScreenAd>(Format, ad.at("instance"))) {}

template <AdFormat Format>
std::shared_ptr<ads::IAd> FullScreenFormatConfig<Format>::createAd(
    const std::shared_ptr<INetworkConfigManager>& networks) const {
  // A `LockCapper` can come from either branch: the rewarded formats have no interval object,
  // while an app-open or interstitial entry without "interval" has one whose `create` returns it.
  // With "interval" 30, the result is a `Capper` of 30 seconds.
  std::shared_ptr<ads::ICapper> displayCapper =
      displayInterval_ ? displayInterval_->create() : std::make_shared<ads::LockCapper>();
  return std::make_shared<GenericFullScreenAd>(instance_->createAd(networks), displayCapper, loadInterval_.create(),
                                               retrier_.create());
}

std::shared_ptr<ads::IAd> NullAdConfig::createAd(const std::shared_ptr<INetworkConfigManager>&) const {
  return std::make_shared<ads::NullAd>();
}

// The member templates are defined in this source file, so code elsewhere can link only to the
// formats instantiated here. A new format needs its own line as well as a case in
// `IAdConfig::parse`.
template class BannerFormatConfig<AdFormat::Banner>;
template class BannerFormatConfig<AdFormat::Rectangle>;
template class FullScreenFormatConfig<AdFormat::AppOpen>;
template class FullScreenFormatConfig<AdFormat::Interstitial>;
template class FullScreenFormatConfig<AdFormat::RewardedInterstitial>;
template class FullScreenFormatConfig<AdFormat::Rewarded>;

}  // namespace zo::services
