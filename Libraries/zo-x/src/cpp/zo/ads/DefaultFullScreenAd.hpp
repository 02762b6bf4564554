#pragma once

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/ads/TaggedAd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zo::ads {

/// A full-screen ad driven entirely by its own per-ad tags: every query and command is one
/// message to the host, every outcome one host message to one of five handlers. Loads go
/// through the ad's own loader, shows through the displayer that all full-screen ads share, so
/// a close or show-failure message ends the one pending show.
///
/// Destroying the ad while a load or show is pending leaves that operation's callers waiting:
/// its bridge destroys ads only when nothing waits on them.
class DefaultFullScreenAd : public IFullScreenAd, public TaggedAd {
 public:
  /// Reads the close message.
  using ResultParser = std::function<AdResult(const std::string&)>;

  DefaultFullScreenAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                      const std::shared_ptr<IAsyncHelper<AdResult>>& displayer, const Destroyer& destroyer,
                      const ResultParser& resultParser, const std::string& network, const std::string& adId);

  void destroy() override;
  /// Asks the host each time; the ad keeps no loaded flag.
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<AdResult> show() override;

  void onLoaded();
  void onFailedToLoad(std::int32_t code, const std::string& message);
  void onFailedToShow(const std::string& message);
  void onClicked();
  void onClosed(AdResult result);

 private:
  ResultParser resultParser_;
};

}  // namespace zo::ads
