/*
 * Connects one banner to host messages. The constructor registers handlers for the load outcomes
 * and clicks, a load request goes out through the geometry helper, and its outcome comes back as a
 * separate message to one of those handlers.
 */
#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/core/ILogger.hpp>

namespace zo::ads {

// Both bases are built before the members, so `tags_` is ready when `geometry_` takes it.
DefaultBannerAd::DefaultBannerAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                                 const Destroyer& destroyer, const std::string& network, const std::string& adId,
                                 const std::pair<int, int>& size)
    : ForwardingBannerAd(Reads::FromTarget),
      TaggedAd(prefix, bridge, logger, nullptr, destroyer, network, adId, StrayLoad::Ignore),
      geometry_(bridge, tags_, {static_cast<float>(size.first), static_cast<float>(size.second)}) {
  logIdentity(__PRETTY_FUNCTION__);
  auto handlers = loadHandlers(
      [this] { onLoaded(); }, [this](std::int32_t code, const std::string& message) { onFailedToLoad(code, message); });
  handlers.emplace_back(tags_.onClicked(), [this](const std::string&) { onClicked(); });
  // The list is moved away here, so any further handler has to be added above this line.
  listen(bridge_, std::move(handlers));
}

void DefaultBannerAd::destroy() { end(__PRETTY_FUNCTION__); }

bool DefaultBannerAd::isLoaded() const { return geometry_.isLoaded(); }

core::Task<bool> DefaultBannerAd::load() {
  return loadThrough(__PRETTY_FUNCTION__, [this] { geometry_.load(); });
}

void DefaultBannerAd::forEachTarget(const std::function<void(BannerAdHelper&)>& call) { call(geometry_); }

// Never null, so with `Reads::FromTarget` every getter answers from the geometry and not from
// `told_`.
const BannerAdHelper* DefaultBannerAd::firstTarget() const { return &geometry_; }

void DefaultBannerAd::onLoaded() { loadSucceeded(__PRETTY_FUNCTION__); }

void DefaultBannerAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  loadFailed(code, message, __PRETTY_FUNCTION__);
}

void DefaultBannerAd::onClicked() {
  logger_.debug("%s: prefix = %s adId = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  clicked();
}

}  // namespace zo::ads
