/*
 * Gives shows the same hand-finished treatment as loads, through a second helper, shower_.
 */
#include <support/ads/FakeFullScreenAd.hpp>

#include <stdexcept>

namespace zo::testing {

void FakeFullScreenAd::destroy() { record("destroy"); }

bool FakeFullScreenAd::isLoaded() const { return loaded; }

core::Task<bool> FakeFullScreenAd::load() { return fakeLoad(); }

core::Task<ads::AdResult> FakeFullScreenAd::show() {
  record("show");
  if (throwOnShow) {
    throw std::runtime_error("fake show failure");
  }
  // Cleared after the throw check, so a show that throws leaves the ad loaded.
  loaded = false;
  if (showAnswer) {
    co_return *showAnswer;
  }
  auto show =
      shower_.process(ads::IAsyncHelper<ads::AdResult>::Processor(), ads::IAsyncHelper<ads::AdResult>::Finalizer());
  co_return co_await show;
}

void FakeFullScreenAd::settle() {
  FakeAd::settle();
  completeShow(ads::AdResult::Failed);
  // Settled again in case ending the show made its caller start another load.
  FakeAd::settle();
}

bool FakeFullScreenAd::showPending() const { return shower_.isProcessing(); }

void FakeFullScreenAd::completeShow(ads::AdResult result) {
  if (shower_.isProcessing()) {
    shower_.resolve(result);
  }
}

}  // namespace zo::testing
