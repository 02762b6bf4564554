/*
 * Logs calls as strings and lets a test finish loads by hand: unless a preset answer or a throw
 * cuts it short, fakeLoad suspends on loader_ until completeLoad resolves it.
 */
#include <support/ads/FakeAd.hpp>
#include <zo/ads/AdEvents.hpp>

#include <algorithm>
#include <stdexcept>

namespace zo::testing {

int FakeAd::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool FakeAd::loadPending() const { return loader_.isProcessing(); }

void FakeAd::completeLoad(bool ok) {
  if (loader_.isProcessing()) {
    // Set before resolving, so whoever the resolve resumes already reads the new flag.
    loaded = ok;
    loader_.resolve(ok);
  }
}

void FakeAd::settle() { completeLoad(false); }

void FakeAd::fireLoaded() { ads::AdEvents::loaded(*this); }

void FakeAd::fireLoadResult(const ads::AdLoadResult& result) { ads::AdEvents::loadResult(*this, result); }

void FakeAd::fireClicked() { ads::AdEvents::clicked(*this); }

void FakeAd::record(std::string call) { calls.push_back(std::move(call)); }

core::Task<bool> FakeAd::fakeLoad() {
  // Logged before the throw, so a load that fails this way still counts.
  record("load");
  if (throwOnLoad) {
    throw std::runtime_error("fake load failure");
  }
  if (loadAnswer) {
    loaded = *loadAnswer;
    co_return *loadAnswer;
  }
  auto load = loader_.process(ads::IAsyncHelper<bool>::Processor(), ads::IAsyncHelper<bool>::Finalizer());
  co_return co_await load;
}

}  // namespace zo::testing
