#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/ads/GuardedBannerAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/HostAds.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Codec.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

#include <limits>
#include <vector>

namespace zo::ads {
namespace {

std::optional<int> readSide(const nlohmann::json& size, const char* key) {
  const auto value = bridge::readInteger(size, key);
  if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

}  // namespace

HostAds::HostAds(core::IMessageBridge& bridge, core::ILogger& logger, std::string network, std::string sizeTag,
                 std::string destroyTag)
    : bridge_(bridge),
      logger_(logger),
      network_(std::move(network)),
      sizeTag_(std::move(sizeTag)),
      destroyTag_(std::move(destroyTag)),
      displayer_(MediationManager::getInstance().getAdDisplayer()) {}

std::shared_ptr<IBannerAd> HostAds::createBanner(const Request& request, const std::string& adId,
                                                 std::optional<int> sizeCode, TaggedAd::Destroyer destroyer) {
  if (!created(request)) {
    return nullptr;
  }
  std::pair<int, int> size{0, 0};
  if (sizeCode) {
    const auto read = bannerSize(request.signature, *sizeCode);
    if (!read) {
      // The host made an ad that nothing will use: undo it.
      bridge_.call(destroyTag_, adId);
      return nullptr;
    }
    size = *read;
  }
  auto ad = std::make_shared<DefaultBannerAd>(request.prefix, bridge_, logger_, std::move(destroyer), network_, adId,
                                              size);
  auto guarded = std::make_shared<GuardedBannerAd>(ad);
  keep(adId, guarded);
  return guarded;
}

std::shared_ptr<IFullScreenAd> HostAds::createFullScreen(const Request& request, const std::string& adId,
                                                         const DefaultFullScreenAd::ResultParser& parser,
                                                         TaggedAd::Destroyer destroyer) {
  if (!created(request)) {
    return nullptr;
  }
  auto ad = std::make_shared<DefaultFullScreenAd>(request.prefix, bridge_, logger_, displayer_, std::move(destroyer),
                                                  parser, network_, adId);
  auto guarded = std::make_shared<GuardedFullScreenAd>(ad);
  keep(adId, guarded);
  return guarded;
}

std::optional<std::pair<int, int>> HostAds::bannerSize(const char* signature, int sizeCode) const {
  const auto reply = bridge_.call(sizeTag_, std::to_string(sizeCode));
  if (const auto size = bridge::readObject(reply)) {
    const auto width = readSide(*size, "width");
    const auto height = readSide(*size, "height");
    if (width && height) {
      return std::pair<int, int>{*width, *height};
    }
  }
  logger_.error("%s: the banner size reply is not {\"width\",\"height\"}: %s", signature,
                bridge::truncateForLog(reply).c_str());
  return std::nullopt;
}

bool HostAds::destroy(const char* signature, const std::string& adId) {
  const auto found = ads_.find(adId);
  if (found == ads_.end()) {
    return false;
  }
  const bool destroyed = core::toBool(bridge_.call(destroyTag_, adId));
  // Forgotten either way: the ad's handlers are gone, so it could never load or show again.
  ads_.erase(adId);
  if (!destroyed) {
    logger_.error("%s: There was an error when attempt to destroy an ad.", signature);
  }
  return destroyed;
}

void HostAds::destroyAll() {
  std::vector<std::shared_ptr<IAd>> snapshot;
  for (const auto& [id, ad] : ads_) {
    snapshot.push_back(ad);
  }
  for (const auto& ad : snapshot) {
    ad->destroy();
  }
}

bool HostAds::created(const Request& request) const {
  if (core::toBool(bridge_.call(request.createTag, request.message))) {
    return true;
  }
  logger_.error(request.refused, request.signature);
  return false;
}

void HostAds::keep(const std::string& adId, std::shared_ptr<IAd> ad) {
  ads_[adId] = std::move(ad);
}

}  // namespace zo::ads
