#pragma once

#include <zo/ads/AdObserver.hpp>
#include <zo/ads/AdResult.hpp>
#include <zo/ads/AsyncHelper.hpp>
#include <zo/core/HandlerSet.hpp>
#include <zo/core/MessageHandler.hpp>
#include <zo/core/ObserverManager.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zo::core {
class ILogger;
class IMessageBridge;
}  // namespace zo::core

namespace zo::ads {

/// The shared core of every network ad whose outcomes come from the host as messages: loads on
/// the ad's own loader, shows on the process-wide displayer, the policies for an outcome that
/// arrives while nothing waits for it, and the close-result mappers. Each network ad class adds
/// only its own tags, messages and log lines.
class HostDrivenAd : public core::ObserverManager<AdObserver> {
 public:
  /// What a stray load outcome (no load pending) does besides being dropped.
  enum class StrayLoad { LogError, Ignore };

  /// Close-result mappers, usable as result parsers.
  /// Interstitial and app-open: any close text completes.
  static AdResult anyCompleted(const std::string& message);
  /// Rewarded kinds: exactly "true" completes; anything else is a close without reward.
  static AdResult rewardedByText(const std::string& message);
  static AdResult rewardedByFlag(bool rewarded);

  ~HostDrivenAd() override;

 protected:
  /// `displayer` may be empty for ads that never show (banners); `withLoader` is false for ads
  /// that answer a load at once instead of waiting for an event.
  HostDrivenAd(core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer, std::string network,
               bool withLoader);

  /// A load on the ad's own loader: `processor` asks the host once; later loads join it.
  core::Task<bool> doLoad(std::function<void()> processor);
  /// A show on the shared displayer: `processor` asks the host; the close or failure event ends it.
  core::Task<AdResult> doShow(std::function<void()> processor);

  bool isLoading() const;
  bool isDisplaying() const;

  /// A load outcome from the host. A pending load completes with `ok`, and then the observers hear
  /// `report` when there is one (some networks report none); with no load pending nothing
  /// completes and `stray` decides the log. A success reaches the observers' `onLoaded` in both
  /// cases.
  void loaded(bool ok, const std::optional<AdLoadResult>& report, const char* signature, StrayLoad stray);
  /// The load result record of this ad's network.
  AdLoadResult loadResult(bool ok, std::int32_t code = 0, const std::string& message = std::string()) const;
  /// A show outcome from the host: completes the pending show of the shared displayer, or logs
  /// "this ad is expected to be displaying".
  void showEnded(AdResult result, const char* signature);
  void clicked();

  /// Registers the ad's handlers, in order (a registration that fails undoes the earlier ones, and
  /// the ad is not made); `stopListening` deregisters them in the same order. An ad dropped
  /// without `stopListening` deregisters them when it goes.
  void listen(core::IMessageBridge& bridge, std::vector<core::HandlerSet::Handler> handlers);
  void stopListening();

  core::ILogger& logger_;
  std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
  std::string network_;

 private:
  std::unique_ptr<AsyncHelper<bool>> loader_;
  core::HandlerSet handlers_;
};

}  // namespace zo::ads
