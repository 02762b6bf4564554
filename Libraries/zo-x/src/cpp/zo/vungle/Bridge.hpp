#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/vungle/IBridge.hpp>
#include <zo/vungle/RewardedAd.hpp>

#include <map>
#include <string>

namespace zo::vungle {

/// The Vungle bridge, "VungleBridge" + verb, with five event tags. Rewarded placements are made
/// here and kept by id; events go to the placement of their id. A close, or a failed show, of an
/// id that no entry holds ends the pending show of the shared displayer. `destroy()` destroys no
/// ads.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  /// One kept placement: the guard handed out, and the ad behind it that events reach.
  template <class Interface, class Ad>
  struct Entry {
    std::shared_ptr<Interface> wrapper;
    std::shared_ptr<Ad> ad;
  };

  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize(const std::string& appId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

  bool destroyRewardedAd(const std::string& adId);
  bool hasRewardedAd(const std::string& adId) const;
  void loadRewardedAd(const std::string& adId) const;
  void showRewardedAd(const std::string& adId);

  void onLoaded(const std::string& adId);
  void onFailedToLoad(const std::string& adId, const std::string& message);
  void onFailedToShow(const std::string& adId, const std::string& message);
  void onClicked(const std::string& adId);
  void onClosed(const std::string& adId, bool rewarded);
  void onMediationAdClosed(const std::string& adId, bool rewarded);

 private:
  std::shared_ptr<RewardedAd> find(const std::string& adId) const;

  std::map<std::string, Entry<ads::IFullScreenAd, RewardedAd>> rewardedAds_;
  std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer_;
};

}  // namespace zo::vungle
