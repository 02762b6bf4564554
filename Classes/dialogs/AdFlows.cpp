/*
 * Runs an ad to its end and then reports to analytics and calls the caller back. Both flows await
 * the same helper, which turns a missing service or an exception into an ordinary result, so the
 * code after the await handles results alone. The owner's token is tested right after that await,
 * before an event is sent or a callback is touched.
 */
#include "dialogs/AdFlows.hpp"

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "analytics/AnalyticsUtils.hpp"

#include <zo/core/ServiceLocator.hpp>

#include <engine/Log.hpp>

#include <exception>

namespace ad_flow {

namespace {

constexpr const char* TAG = "AdFlow";

enum class Kind { Rewarded, Interstitial };

// The show, with a missing service and an escaping exception turned into results.
zo::core::Task<AdsShowResult> showAd(std::shared_ptr<AdsManager> ads, Kind kind) {
  if (!ads) {
    engine::logWithPriority(engine::LogPriority::Warn, TAG, "%s: no ads service", TAG);
    co_return AdsShowResult::NotReady;
  }
  // The await must stay inside the try: an exception from the ad task surfaces there. Both
  // handlers log and fall through to Failed.
  try {
    // Named first: g++ 12 destroys a temporary of a conditional inside a co_await operand twice.
    zo::core::Task<AdsShowResult> show = kind == Kind::Rewarded ? ads->showRewardedAd() : ads->showInterstitialAd();
    co_return co_await show;
  } catch (const std::exception& error) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: the ad failed: %s", TAG, error.what());
  } catch (...) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: the ad failed: unknown exception", TAG);
  }
  co_return AdsShowResult::Failed;
}

}  // namespace

std::shared_ptr<AdsManager> service() { return zo::core::ServiceLocator::impl_.getService<AdsManager>(); }

// The callbacks may capture their owner, so an expired token ends the flow without calling either.
// An empty weak_ptr also counts as expired.
zo::core::CompleteAsynchronously rewarded(std::shared_ptr<AdsManager> ads, std::weak_ptr<bool> token,
                                          std::function<void()> success, std::function<void()> failure) {
  const AdsShowResult result = co_await showAd(std::move(ads), Kind::Rewarded);
  if (token.expired()) co_return;
  if (result == AdsShowResult::Completed) {
    if (auto analytics = zo::core::ServiceLocator::impl_.getService<AnalyticsManager>()) {
      analytics->trackConversion(track::Conversion::WatchVideoAd);
    }
    AnalyticsUtils::trackEvent(WatchEvent{"watch_done"});
    if (success) success();
  } else {
    // NotReady and Failed both count as "watch_error", so a missing ads service is reported that
    // way too.
    AnalyticsUtils::trackEvent(WatchEvent{result == AdsShowResult::Unavailable ? "watch_no_ads" : "watch_error"});
    if (failure) failure();
  }
}

zo::core::CompleteAsynchronously interstitial(std::shared_ptr<AdsManager> ads, std::optional<std::weak_ptr<bool>> token,
                                              std::function<void(AdsShowResult)> followUp) {
  const AdsShowResult result = co_await showAd(std::move(ads), Kind::Interstitial);
  // std::nullopt means there is no owner to wait for; an empty weak_ptr inside the optional would
  // instead stop the flow here.
  if (token && token->expired()) co_return;
  if (result == AdsShowResult::Completed) AnalyticsUtils::trackEvent(ShowEvent{"watch_done"});
  if (followUp) followUp(result);
}

}  // namespace ad_flow
