#pragma once

#include <zo/ads/BridgeDrivenAd.hpp>

#include <string>

namespace zo::app_lovin {

class Bridge;

/// The SDK's one rewarded ad, without an id: loads on its own loader (observers hear a load
/// result {"app_lovin", ...} for each load it waited for), shows on the shared displayer. There is
/// no failed-show event: a show ends with the host's close.
class RewardedAd final : public ads::BridgeDrivenAd {
 public:
  RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
             const std::string& network);

  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  void onLoaded();
  void onFailedToLoad(std::int32_t code, const std::string& message);
  void onClicked();
  void onClosed(bool rewarded);

 private:
  Bridge* owner_;
};

}  // namespace zo::app_lovin
