// The instance side of the configuration, for both kinds of ad.
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/ads/MultiBannerAd.hpp>
#include <zo/ads/MultiFullScreenAd.hpp>
#include <zo/ads/NullBannerAd.hpp>
#include <zo/ads/NullFullScreenAd.hpp>
#include <zo/services/config/SingleInstanceConfig.hpp>
#include <zo/services/config/WaterfallInstanceConfig.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>

namespace zo::services {
namespace {

// Picks the null ad for each kind at compile time. The general template has no body, so using a
// kind without a specialisation does not compile.
template <class Ad>
struct NullOf;
template <>
struct NullOf<ads::IBannerAd> {
  using type = ads::NullBannerAd;
};
template <>
struct NullOf<ads::IFullScreenAd> {
  using type = ads::NullFullScreenAd;
};

}  // namespace

template <class Ad>
template <class MultiAd>
std::shared_ptr<IAdInstanceConfig<Ad>> IAdInstanceConfig<Ad>::parse(ads::AdFormat format,
                                                                    const nlohmann::json& instance) {
  if (instance.is_array()) {
    return std::make_shared<WaterfallInstanceConfig<Ad, MultiAd>>(format, instance);
  }
  return std::make_shared<SingleInstanceConfig<Ad>>(format, instance);
}

// "network" is required, but its text may be unknown and then becomes `AdNetwork::Null`. "id" is
// optional and is left empty when absent.
template <class Ad>
SingleInstanceConfig<Ad>::SingleInstanceConfig(ads::AdFormat format, const nlohmann::json& instance)
    : format_(format),
      network_(AdsConfigUtils::parseNetwork(instance.at("network").get<std::string>())),
      id_(instance.contains("id") ? instance.at("id").get<std::string>() : std::string()) {}

template <class Ad>
std::shared_ptr<Ad> SingleInstanceConfig<Ad>::createAd(const std::shared_ptr<INetworkConfigManager>& networks) const {
  // The cast gives an empty pointer both when the network made no ad and when it made one of
  // another kind, such as a plain `NullAd`. Both cases end in the null ad below, which keeps the
  // promise that the result is never empty.
  if (auto ad = std::dynamic_pointer_cast<Ad>(networks->createAd(network_, format_, id_))) {
    return ad;
  }
  return std::make_shared<typename NullOf<Ad>::type>();
}

// Each element goes back through `parse`, so an array inside the array becomes a nested waterfall.
// An empty array is accepted and gives a waterfall without items.
template <class Ad, class MultiAd>
WaterfallInstanceConfig<Ad, MultiAd>::WaterfallInstanceConfig(ads::AdFormat format, const nlohmann::json& instances) {
  for (const auto& instance : instances) {
    items_.push_back(IAdInstanceConfig<Ad>::template parse<MultiAd>(format, instance));
  }
}

template <class Ad, class MultiAd>
std::shared_ptr<Ad> WaterfallInstanceConfig<Ad, MultiAd>::createAd(
    const std::shared_ptr<INetworkConfigManager>& networks) const {
  // Items are added in configuration order. An instance that could not be made still takes its
  // place as a null ad, so positions match the array.
  auto waterfall = std::make_shared<MultiAd>();
  for (const auto& item : items_) {
    waterfall->addItem(item->createAd(networks));
  }
  return waterfall;
}

// These definitions are visible only in this source file, so each pair of ad kind and multi-ad
// used elsewhere must be instantiated here.
template std::shared_ptr<IAdInstanceConfig<ads::IBannerAd>>
IAdInstanceConfig<ads::IBannerAd>::parse<ads::MultiBannerAd>(ads::AdFormat, const nlohmann::json&);
template std::shared_ptr<IAdInstanceConfig<ads::IFullScreenAd>>
IAdInstanceConfig<ads::IFullScreenAd>::parse<ads::MultiFullScreenAd>(ads::AdFormat, const nlohmann::json&);
template class SingleInstanceConfig<ads::IBannerAd>;
template class SingleInstanceConfig<ads::IFullScreenAd>;
template class WaterfallInstanceConfig<ads::IBannerAd, ads::MultiBannerAd>;
template class WaterfallInstanceConfig<ads::IFullScreenAd, ads::MultiFullScreenAd>;

}  // namespace zo::services
