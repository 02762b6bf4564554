#pragma once

#include <zo/ads/BannerAdHelper.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/TaggedAd.hpp>

#include <string>
#include <utility>

namespace zo::ads {

/// A network banner driven by its own per-ad tags: loads as for the default full-screen ad, and
/// visibility, top left and size sent to the host's banner view, in native pixels. A load
/// outcome with no load pending is dropped silently.
class DefaultBannerAd : public IBannerAd, public TaggedAd {
 public:
  /// `size` is in native pixels, as the bridge obtained it from the host.
  DefaultBannerAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                  const Destroyer& destroyer, const std::string& network, const std::string& adId,
                  const std::pair<int, int>& size);

  void destroy() override;
  /// Asks the host each time; the ad keeps no loaded flag.
  bool isLoaded() const override;
  core::Task<bool> load() override;

  bool isVisible() const override;
  void setVisible(bool visible) override;
  std::pair<float, float> getAnchor() const override;
  void setAnchor(float x, float y) override;
  std::pair<float, float> getPosition() const override;
  void setPosition(float x, float y) override;
  std::pair<float, float> getSize() const override;
  void setSize(float width, float height) override;

  void onLoaded();
  void onFailedToLoad(std::int32_t code, const std::string& message);
  void onClicked();

 private:
  BannerAdHelper geometry_;
};

}  // namespace zo::ads
