/*
 * Drives one pass through the ads manager as a state machine that `update` moves on, frame by
 * frame. The start and each show run as coroutines that leave their answer in a shared optional;
 * an empty optional means no answer yet, and `update` looks at it without blocking. What the host
 * was asked during a show is read back from its transcript and added to the report.
 */
#include "AdsRound.hpp"
#include "host/HostControl.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>

namespace desktop {
namespace {

const char* describe(zo::ads::AdResult result) {
  switch (result) {
    case zo::ads::AdResult::Failed: return "failed";
    case zo::ads::AdResult::ClosedWithoutReward: return "closed without reward";
    case zo::ads::AdResult::Completed: return "completed";
    case zo::ads::AdResult::NoAd: return "no ad";
    case zo::ads::AdResult::Capped: return "capped";
    case zo::ads::AdResult::NoConnection: return "no connection";
    case zo::ads::AdResult::NotLoaded: return "not loaded";
  }
  return "unknown";
}

/// The show messages the host received from transcript entry `fromSeq` on: which network showed.
std::string shownBy(long long fromSeq) {
  std::string tags;
  const auto transcript = nlohmann::json::parse(HostControl::transcript(fromSeq), nullptr, false);
  if (!transcript.is_array()) return tags;
  for (const auto& entry : transcript) {
    // Only what went to the host counts; its answers can carry similar tags.
    if (entry.value("dir", "") != "n2h") continue;
    const auto tag = entry.value("tag", "");
    if (tag.find("_show_") != std::string::npos || tag.find("BridgeShow") != std::string::npos) {
      tags += (tags.empty() ? "" : ", ") + tag;
    }
  }
  return tags.empty() ? "nothing shown" : "shown: " + tags;
}

// The number the next transcript entry will get: after a last entry with seq 41 this is 42. An
// empty or unreadable transcript gives 0.
long long nextSeq() {
  const auto transcript = nlohmann::json::parse(HostControl::transcript(), nullptr, false);
  return transcript.is_array() && !transcript.empty() ? transcript.back().value("seq", 0LL) + 1 : 0;
}

}  // namespace

AdsRound::AdsRound(const std::string& configuration)
    : manager_(std::make_shared<zo::services::DefaultAdsManager>(configuration)) {
  // `initialized_` is made by its member initialiser before this body runs, so the coroutine gets
  // a valid place for its answer.
  run(manager_->initialize(), initialized_);
}

// The coroutine holds its own reference to `into`, so a late answer still has somewhere to go
// after the round has let go of it. An exception counts as a start that answered false, which lets
// the round go on to the banner and the shows.
zo::core::CompleteAsynchronously AdsRound::run(zo::core::Task<bool> task, std::shared_ptr<std::optional<bool>> into) {
  try {
    *into = co_await task;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pairo: the ads manager's start failed: %s\n", error.what());
    *into = false;
  }
}

zo::core::CompleteAsynchronously AdsRound::run(zo::core::Task<zo::ads::AdResult> task,
                                               std::shared_ptr<std::optional<zo::ads::AdResult>> into) {
  *into = co_await task;
}

void AdsRound::update(double now) {
  const double inStage = now - stageStart_;
  // Stage and start time change together, because both the time limits and the pause are measured
  // from `stageStart_`.
  const auto next = [&](Stage stage) {
    stage_ = stage;
    stageStart_ = now;
  };
  switch (stage_) {
    case Stage::Initialising:
      if (initialized_->has_value()) {
        // The first star follows the shared pointer, the second reads the optional, which is known
        // to be filled here. A false answer is only reported; the round goes on.
        line(now, std::string("initialised: ") + (**initialized_ ? "true" : "false"));
        manager_->getBannerAd()->setVisible(true);
        next(Stage::Loading);
      } else if (inStage > StepLimit) {
        line(now, "initialising: still waiting (a network never answers)");
        next(Stage::Done);
      }
      break;
    case Stage::Loading:
      // As long as the game would stay on its loading screen: until the rewarded ad has loaded,
      // or a few seconds.
      if (manager_->getRewardedAd()->isLoaded() || inStage > 5.0) {
        const auto banner = manager_->getBannerAd();
        const auto size = banner->getSize();
        line(now, std::string("banner: loaded ") + (banner->isLoaded() ? "true" : "false") + ", " +
                      std::to_string(static_cast<int>(size.first)) + " x " +
                      std::to_string(static_cast<int>(size.second)) + " points");
        // The show is asked for even when the wait ran out before loading finished, so a result
        // such as "not loaded" can appear in the report.
        startShow(manager_->getRewardedAd());
        next(Stage::ShowingRewarded);
      }
      break;
    case Stage::ShowingRewarded:
    case Stage::ShowingInterstitial: {
      const bool rewarded = stage_ == Stage::ShowingRewarded;
      const char* what = rewarded ? "rewarded" : "interstitial";
      if (shown_->has_value()) {
        line(now, std::string(what) + ": " + describe(**shown_) + " (" + shownBy(showSeq_) + ")");
        // Any rewarded result leads on to the pause and then the interstitial; the interstitial's
        // result ends the round.
        next(rewarded ? Stage::Pause : Stage::Done);
      } else if (inStage > StepLimit) {
        // Every later full-screen show would wait behind this one.
        line(now, std::string(what) + ": still showing (the host never ended the show)");
        next(Stage::Done);
      }
      break;
    }
    case Stage::Pause:
      // Past the shared show capper, as a player would be.
      if (inStage >= 1.0) {
        startShow(manager_->getInterstitialAd());
        next(Stage::ShowingInterstitial);
      }
      break;
    case Stage::Done: break;
  }
}

void AdsRound::startShow(const std::shared_ptr<zo::ads::IFullScreenAd>& ad) {
  // The transcript position is taken before the show starts, since `show()` may send its message
  // at once and `shownBy` must still find it.
  showSeq_ = nextSeq();
  // Each show gets a fresh optional: the last result cannot pass for this one, and a late answer
  // to an earlier show lands in the old object.
  shown_ = std::make_shared<std::optional<zo::ads::AdResult>>();
  run(ad->show(), shown_);
}

void AdsRound::line(double now, const std::string& text) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", now);
  report_ += "ads at " + std::string(time) + " s: " + text + "\n";
}

}  // namespace desktop
