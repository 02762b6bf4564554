#pragma once

#include <zo/ads/AdResult.hpp>
#include <zo/ads/HostAds.hpp>
#include <zo/bridge/Plugin.hpp>
#include <zo/unity_ads/IBridge.hpp>
#include <zo/unity_ads/PlacementAd.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zo::unity_ads {

/// The Unity Ads bridge, "UnityAdsBridge" + verb, with three event tags ("OnLoaded",
/// "OnFailedToShow", "OnClosed"). Banners are made on the host and driven by their per-ad tags
/// ("UnityBannerAd"); interstitial and rewarded placements are made here and share one id space.
/// The host's failed-show and close events go to the placement of their id when the bridge
/// started the show itself (`displaying_`), and straight to the shared displayer otherwise (the
/// host's own mediation). `destroy()` destroys the banners only.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize(const std::string& gameId, bool testModeEnabled) override;
  void setDebugModeEnabled(bool enabled) override;
  std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
  std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

  std::optional<std::pair<int, int>> getBannerAdSize(int sizeCode) const;
  bool destroyAd(const std::string& adId);
  bool destroyFullScreenAd(const std::string& adId);
  bool hasRewardedAd(const std::string& adId) const;
  core::Task<bool> loadRewardedAd(const std::string& adId);
  void showRewardedAd(const std::string& adId);

  void onLoaded(const std::string& adId);
  void onFailedToShow(const std::string& adId, const std::string& message);
  void onClosed(const std::string& adId, bool rewarded);
  void onMediationAdFailedToShow(const std::string& adId, const std::string& message);
  void onMediationAdClosed(const std::string& adId, ads::AdResult result);

 private:
  struct Entry {
    std::shared_ptr<ads::IFullScreenAd> wrapper;
    std::shared_ptr<PlacementAd> placement;
  };

  void destroyKeptObjects() override;
  template <class Placement>
  std::shared_ptr<ads::IFullScreenAd> createFullScreenAd(const std::string& adId);
  std::shared_ptr<PlacementAd> placement(const std::string& adId) const;
  /// A show outcome whose payload names no id: the running show ends, whoever started it.
  void endUnreadableShow(ads::AdResult result);

  std::string network_;
  bool displaying_ = false;
  ads::HostAds bannerAds_;
  std::map<std::string, Entry> fullScreenAds_;
  std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer_;
};

}  // namespace zo::unity_ads
