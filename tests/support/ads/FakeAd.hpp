#pragma once

#include <zo/ads/AdObserver.hpp>
#include <zo/ads/AsyncHelper.hpp>
#include <zo/core/ObserverManager.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zo::testing {

/// What the fake ads share: a log of the calls they receive, loads that complete on command (or
/// at once with a preset answer), a settable loaded flag, and events raised by the test.
class FakeAd : public core::ObserverManager<ads::AdObserver> {
 public:
  /// Every call, in order: "load", "show", "destroy", "setVisible true", "setPosition 480 640", ...
  std::vector<std::string> calls;
  /// What `isLoaded` answers.
  bool loaded = false;
  /// When set, `load` completes at once with it (and sets `loaded`).
  std::optional<bool> loadAnswer;
  /// Makes `load` throw when it runs.
  bool throwOnLoad = false;

  int count(const std::string& call) const;
  /// Whether a load waits for `completeLoad`.
  bool loadPending() const;
  /// Ends the pending load with `ok` (and sets `loaded`); nothing when none is pending.
  void completeLoad(bool ok);

  /// Ends whatever is still pending with a failure, so that no detached coroutine is left
  /// waiting on the fake when a test ends. Call it while the wrappers still exist.
  virtual void settle();

  void fireLoaded();
  void fireLoadResult(const ads::AdLoadResult& result);
  void fireClicked();

 protected:
  void record(std::string call);
  core::Task<bool> fakeLoad();

 private:
  ads::AsyncHelper<bool> loader_;
};

}  // namespace zo::testing
