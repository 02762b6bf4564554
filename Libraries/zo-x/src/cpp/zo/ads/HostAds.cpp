/*
 * Creates ads through host calls and keeps the guarded results in `ads_`. Requests by id look in
 * that map first, so a repeated id gets the same object, with its load state, and no second
 * creation. Destruction starts at the ad, whose destroyer calls the forget callback; that callback
 * has to reach `destroy` here, which tells the host and drops the entry.
 */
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
  // The range is checked before the narrowing cast, so an oversized number is rejected and not
  // wrapped. A side of 0 passes, -1 does not.
  if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

}  // namespace

HostAds::HostAds(core::IMessageBridge& bridge, core::ILogger& logger, std::string network, std::string sizeTag,
                 std::string destroyTag, Forget forget)
    : bridge_(bridge),
      logger_(logger),
      network_(std::move(network)),
      sizeTag_(std::move(sizeTag)),
      destroyTag_(std::move(destroyTag)),
      forget_(std::move(forget)),
      displayer_(MediationManager::getInstance().getAdDisplayer()) {}

std::shared_ptr<IBannerAd> HostAds::banner(const char* signature, const Kind& kind, const std::string& adId,
                                           int sizeCode) {
  logger_.debug("%s: id = %s size = %d", signature, adId.c_str(), sizeCode);
  // Tests whether the id is held, not whether the pointer is set: an id kept for a full-screen ad
  // gives an optional holding an empty pointer, so the caller gets null and no banner is created
  // over it.
  if (auto kept = find<IBannerAd>(adId)) {
    return *kept;
  }
  return makeBanner(signature, kind, adId, sizeCode);
}

std::shared_ptr<IBannerAd> HostAds::nativeAd(const char* signature, const Kind& kind, const std::string& adId,
                                             const std::string& layoutName, const NativeAdLayout& layout) {
  logger_.debug("%s: id = %s", signature, adId.c_str());
  if (auto kept = find<IBannerAd>(adId)) {
    return *kept;
  }
  const auto message = bridge::compact({{"adId", adId}, {"identifiers", layout}, {"layoutName", layoutName}});
  if (!created(signature, kind, message)) {
    return nullptr;
  }
  return keepBanner(kind, adId, {0, 0});
}

std::shared_ptr<IFullScreenAd> HostAds::fullScreen(const char* signature, const Kind& kind, const std::string& adId,
                                                   const DefaultFullScreenAd::ResultParser& parser) {
  logger_.debug("%s: id = %s", signature, adId.c_str());
  if (auto kept = find<IFullScreenAd>(adId)) {
    return *kept;
  }
  if (!created(signature, kind, adId)) {
    return nullptr;
  }
  auto ad = std::make_shared<DefaultFullScreenAd>(kind.prefix, bridge_, logger_, displayer_, destroyerOf(adId), parser,
                                                  network_, adId);
  auto guarded = std::make_shared<GuardedFullScreenAd>(ad);
  // The guard is stored, not the bare ad, so later requests for this id share its loaded and
  // displaying flags.
  ads_[adId] = guarded;
  return guarded;
}

std::shared_ptr<IBannerAd> HostAds::makeBanner(const char* signature, const Kind& kind, const std::string& adId,
                                               int sizeCode) {
  if (!created(signature, kind, bridge::compact({{"adId", adId}, {"adSize", sizeCode}}))) {
    return nullptr;
  }
  const auto size = bannerSize(signature, sizeCode);
  // The size is known only after the creation succeeded. A reply with width 320 and height -1
  // therefore reaches this branch with a host ad already made, while 320 and 50 goes on to be
  // kept.
  if (!size) {
    // The host made an ad that nothing will use: undo it.
    bridge_.call(destroyTag_, adId);
    return nullptr;
  }
  return keepBanner(kind, adId, *size);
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
  // The host is called while the entry is still in the map; an id that was already forgotten
  // returned above, so a second destroy sends nothing.
  const bool destroyed = core::toBool(bridge_.call(destroyTag_, adId));
  // Forgotten either way: the ad's handlers are gone, so it could never load or show again.
  ads_.erase(adId);
  if (!destroyed) {
    logger_.error("%s: There was an error when attempt to destroy an ad.", signature);
  }
  return destroyed;
}

void HostAds::destroyAll() {
  // Each `destroy` may erase its own entry, which would invalidate an iterator over `ads_`. The
  // copied pointers also keep each ad alive until its call has returned.
  std::vector<std::shared_ptr<IAd>> snapshot;
  for (const auto& [id, ad] : ads_) {
    snapshot.push_back(ad);
  }
  for (const auto& ad : snapshot) {
    ad->destroy();
  }
}

bool HostAds::created(const char* signature, const Kind& kind, const std::string& message) const {
  if (core::toBool(bridge_.call(kind.createTag, message))) {
    return true;
  }
  // `refused` is itself the format string and the signature its one argument, so every `Kind` must
  // supply a text with a single %s.
  logger_.error(kind.refused, signature);
  return false;
}

std::shared_ptr<IBannerAd> HostAds::keepBanner(const Kind& kind, const std::string& adId, std::pair<int, int> size) {
  auto ad = std::make_shared<DefaultBannerAd>(kind.prefix, bridge_, logger_, destroyerOf(adId), network_, adId, size);
  auto guarded = std::make_shared<GuardedBannerAd>(ad);
  // Assignment replaces whatever the id held. `banner` and `nativeAd` have looked in the map
  // before, but `makeBanner` called directly has not.
  ads_[adId] = guarded;
  return guarded;
}

TaggedAd::Destroyer HostAds::destroyerOf(const std::string& adId) const {
  // Both values are copied into the closure, since the ad keeps it well beyond this call and
  // `adId` is only a reference here.
  return [forget = forget_, adId] { forget(adId); };
}

}  // namespace zo::ads
