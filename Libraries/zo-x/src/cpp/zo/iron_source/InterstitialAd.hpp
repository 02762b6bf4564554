#pragma once

#include <zo/ads/BridgeDrivenAd.hpp>

#include <string>

namespace zo::iron_source {

class Bridge;

/// The bridge's one interstitial: loads and shows through the bridge's own tags (no id but in the
/// show), on its own loader and the shared displayer; the bridge's event handlers drive it.
class InterstitialAd final : public ads::BridgeDrivenAd {
 public:
  InterstitialAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                 Bridge* bridge, const std::string& network, const std::string& adId);

  void destroy() override;
  /// Asks the host each time ("HasInterstitialAd").
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  void onLoaded();
  /// With no load pending: nothing (no error line).
  void onFailedToLoad(std::int32_t code, const std::string& message);
  void onFailedToShow(std::int32_t code, const std::string& message);
  void onClicked();
  void onClosed();

 private:
  Bridge* bridge_;
};

}  // namespace zo::iron_source
