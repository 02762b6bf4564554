/*
 * The interstitial and the rewarded ad share one coroutine, which either throws, returns the
 * preset result or queues a resolver and suspends. answer() then resumes the oldest queued show
 * from the test's side. Banner calls touch no queue: they set the visible state and add a line to
 * the call log.
 */
#include "game/support/FakeAdsManager.hpp"

#include <stdexcept>

namespace gametest {

void FakeAdsManager::showBannerAd() {
  bannerVisible = true;
  bannerCalls.push_back("show");
}

void FakeAdsManager::hideBannerAd() {
  bannerVisible = false;
  bannerCalls.push_back("hide");
}

void FakeAdsManager::setBannerAdPosition(const engine::Vec2& position) {
  bannerPosition = position;
  bannerCalls.push_back("position " + std::to_string(static_cast<int>(position.x)) + " " +
                        std::to_string(static_cast<int>(position.y)));
}

zo::core::Task<AdsShowResult> FakeAdsManager::show(Shows& shows) {
  ++shows.count;
  if (shows.throws) throw std::runtime_error("the ad layer broke");
  if (shows.answer) co_return *shows.answer;
  zo::core::LambdaAwaiter<AdsShowResult> answered([&shows](const auto& resolve) { shows.pending.push_back(resolve); });
  co_return co_await answered;
}

bool FakeAdsManager::answer(Shows& shows, AdsShowResult result) {
  if (shows.pending.empty()) return false;
  // Taken off the queue before it runs, since the resumed flow may start another show and queue it
  // here.
  auto resolve = shows.pending.front();
  shows.pending.pop_front();
  resolve(result);
  return true;
}

void FakeAdsManager::settle() {
  // Rechecked after each answer, so shows started by a resumed flow are answered too.
  while (answer(interstitial, AdsShowResult::Failed) || answer(rewarded, AdsShowResult::Failed)) {
  }
}

void FakeAdsManager::fireBannerLoaded() {
  dispatchEvent([](const AdsManagerObserver& observer) {
    if (observer.onBannerLoaded) observer.onBannerLoaded();
  });
}

}  // namespace gametest
