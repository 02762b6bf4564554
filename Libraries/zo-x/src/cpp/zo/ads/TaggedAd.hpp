#pragma once

#include <zo/ads/HostDrivenAd.hpp>
#include <zo/ads/MessageHelper.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zo::core {
class IMessageBridge;
}

namespace zo::ads {

/// A host-driven ad addressed by its own per-ad tags (prefix + suffix + ad id): what the default
/// full-screen and banner ads share. Both load the same way, listen to the same load events and
/// end the same way; each adds its own commands and events.
class TaggedAd : public HostDrivenAd {
 public:
  /// Makes the bridge forget the ad.
  using Destroyer = std::function<void()>;

 protected:
  TaggedAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
           std::shared_ptr<IAsyncHelper<AdResult>> displayer, const Destroyer& destroyer, const std::string& network,
           const std::string& adId, StrayLoad strayLoad);

  /// The "loaded" and "failed to load" handlers; `onLoaded` and `onFailedToLoad` are the
  /// derived ad's operations they call.
  std::vector<core::HandlerSet::Handler> loadHandlers(
      std::function<void()> onLoaded, std::function<void(std::int32_t, const std::string&)> onFailedToLoad);

  /// Logs "prefix = ... id = ..." under `signature`.
  void logIdentity(const char* signature) const;
  /// Stops listening and runs the destroyer.
  void end(const char* signature);
  /// A load whose processor sends the ad's load tag through `send`.
  core::Task<bool> loadThrough(const char* signature, std::function<void()> send);
  /// The host's load outcomes.
  void loadSucceeded(const char* signature);
  void loadFailed(std::int32_t code, const std::string& message, const char* signature);

  std::string prefix_;
  core::IMessageBridge& bridge_;
  Destroyer destroyer_;
  std::string adId_;
  MessageHelper tags_;

 private:
  StrayLoad strayLoad_;
};

}  // namespace zo::ads
