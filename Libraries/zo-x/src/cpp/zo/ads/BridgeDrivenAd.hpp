#pragma once

#include <zo/ads/HostDrivenAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/ILogger.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zo::ads {

/// The shared core of the full-screen ads whose host messages go through their bridge's own tags:
/// the bridge sends their loads and shows and passes the host's events on to them (the ads of
/// ironSource, Unity Ads, Vungle and AppLovin). On top of `HostDrivenAd` it writes their lines,
/// which name the ad id when the ad has one ("%s: adId = %s ..."; AppLovin's ad has none:
/// "%s: ..."), and reports a load result, after the waiting loads have resumed, when the ad has a
/// network name.
///
/// Each operation here is one step of an ad operation, and takes that operation's signature for
/// the line it writes; a network's ad class keeps only its own calls to its bridge.
class BridgeDrivenAd : public IFullScreenAd, public HostDrivenAd {
 public:
  /// How a load ends: by the host's loaded or failed event (on the ad's own loader), or at once
  /// with the host's answer to a question (no loader; a loaded event only tells the observers).
  enum class Loads { OnEvents, AtOnce };

  /// The ad id, "" for an ad without one.
  const std::string& adId() const;

 protected:
  /// `network` names the load results, empty for an ad that reports none. `strayFailure` is what a
  /// failed-load event with no load pending logs.
  BridgeDrivenAd(core::ILogger& logger, const std::shared_ptr<IAsyncHelper<AdResult>>& displayer,
                 std::optional<std::string> adId, std::string network, Loads loads,
                 StrayLoad strayFailure = StrayLoad::LogError);

  /// "%s: adId = %s" (constructor, destroy, click and the loaded event of an ad without loader).
  void logEntry(const char* signature) const;
  /// A load on the ad's own loader, `ask` sending the host's load.
  core::Task<bool> loadOnEvents(const char* signature, std::function<void()> ask);
  /// A show on the shared displayer, `ask` sending the host's show.
  core::Task<AdResult> showThrough(const char* signature, std::function<void()> ask);

  /// The host's events.
  void reportLoaded(const char* signature);
  void reportLoadFailed(const char* signature, std::int32_t code, const std::string& message);
  void reportShowFailed(const char* signature, const std::string& message);
  /// A close that ends the show with `result` (interstitials: completed).
  void reportClosed(const char* signature, AdResult result);
  /// A rewarded close: completed when rewarded, else closed without reward.
  void reportRewardedClose(const char* signature, bool rewarded);
  void reportClicked(const char* signature);

 private:
  enum Line : std::size_t { Entry, Loading, LoadingMessage, Displaying, DisplayingMessage, DisplayingRewarded, Count };

  /// One line: its format with the ad id after the signature, or without.
  template <class... Args>
  void write(Line line, const char* signature, const Args&... args) const {
    static constexpr std::array<const char*, Count> withId{
        "%s: adId = %s",
        "%s: adId = %s loading = %s",
        "%s: adId = %s loading = %s message = %s",
        "%s: adId = %s displaying = %s",
        "%s: adId = %s displaying = %s message = %s",
        "%s: adId = %s displaying = %s rewarded = %s",
    };
    static constexpr std::array<const char*, Count> withoutId{
        "%s",
        "%s: loading = %s",
        "%s: loading = %s message = %s",
        "%s: displaying = %s",
        "%s: displaying = %s message = %s",
        "%s: displaying = %s rewarded = %s",
    };
    if (adId_) {
      logger_.debug(withId[line], signature, adId_->c_str(), args...);
    } else {
      logger_.debug(withoutId[line], signature, args...);
    }
  }
  /// The load result of this ad, or none for an ad without a network name.
  std::optional<AdLoadResult> report(bool ok, std::int32_t code = 0, const std::string& message = std::string()) const;

  std::optional<std::string> adId_;
  Loads loads_;
  StrayLoad strayFailure_;
};

}  // namespace zo::ads
