#pragma once

#include <zo/ads/BannerAdHelper.hpp>
#include <zo/ads/ForwardingBannerAd.hpp>
#include <zo/ads/TaggedAd.hpp>

#include <functional>
#include <string>
#include <utility>

namespace zo::ads {

/// A network banner driven by its own per-ad tags: loads as for the default full-screen ad, and
/// visibility, top left and size sent to the host's banner view, in native pixels. A load
/// outcome with no load pending is dropped silently. The banner calls go to the geometry.
class DefaultBannerAd : public ForwardingBannerAd<BannerAdHelper>, public TaggedAd {
 public:
  /// `size` is in native pixels, as the bridge obtained it from the host.
  DefaultBannerAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                  const Destroyer& destroyer, const std::string& network, const std::string& adId,
                  const std::pair<int, int>& size);

  void destroy() override;
  /// Asks the host each time; the ad keeps no loaded flag.
  bool isLoaded() const override;
  core::Task<bool> load() override;

  void onLoaded();
  void onFailedToLoad(std::int32_t code, const std::string& message);
  void onClicked();

 protected:
  void forEachTarget(const std::function<void(BannerAdHelper&)>& call) override;
  const BannerAdHelper* firstTarget() const override;

 private:
  BannerAdHelper geometry_;
};

}  // namespace zo::ads
