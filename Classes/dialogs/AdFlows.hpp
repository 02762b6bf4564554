#pragma once

// The ad flows of the game's screens and dialogs: detached coroutines that show a rewarded or an
// interstitial ad through the ads service and act on the result. They are coroutine functions
// with every argument taken by value (never capturing lambdas, whose captures would die with the
// handler that starts them). A flow owned by a living dialog or screen holds a weak copy of its
// owner's alive token and does nothing after its await when the owner is gone; a flow that starts
// as its owner hides or leaves holds no token and always runs its follow-up. An exception from
// the ad task is logged and read as Failed; a missing ads service answers NotReady.

#include "ads/AdsShowResult.hpp"

#include <zo/core/CompleteAsynchronously.hpp>

#include <functional>
#include <memory>
#include <optional>

class AdsManager;

namespace ad_flow {

/// A rewarded ad: on Completed the conversion "conversion_watch_video_ad" and "watch_done", then
/// `success`; on Unavailable "watch_no_ads", else "watch_error", then `failure`.
zo::core::CompleteAsynchronously rewarded(std::shared_ptr<AdsManager> ads, std::weak_ptr<bool> token,
                                          std::function<void()> success, std::function<void()> failure);

/// An interstitial: "watch_done" on Completed, then `followUp` with the result whatever it is.
/// With a token, nothing after the await once the token has expired.
zo::core::CompleteAsynchronously interstitial(std::shared_ptr<AdsManager> ads, std::optional<std::weak_ptr<bool>> token,
                                              std::function<void(AdsShowResult)> followUp);

/// The ads service of the service locator (null when none is registered).
std::shared_ptr<AdsManager> service();

}  // namespace ad_flow
