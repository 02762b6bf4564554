/*
 * Shows a full-screen ad after checking the display capper, the connection and the loaded state,
 * in that order. `show()` loads a missing ad while the connection is tested, and starts the next
 * load once a show ends. These loads go straight to the wrapped ad, whereas the inherited `load()`
 * is capped and retried. The connection-test host is one setting shared by every instance.
 */
#include <zo/core/Delay.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/Platform.hpp>
#include <zo/core/WhenAll.hpp>
#include <zo/services/GenericFullScreenAd.hpp>

namespace zo::services {

namespace {

std::string& connectionTestHost() {
  static std::string hostName = GenericFullScreenAd::DefaultConnectionTestHost;
  return hostName;
}

}  // namespace

GenericFullScreenAd::GenericFullScreenAd(const std::shared_ptr<ads::IFullScreenAd>& ad,
                                         const std::shared_ptr<ads::ICapper>& displayCapper,
                                         const std::shared_ptr<ads::ICapper>& loadCapper,
                                         const std::shared_ptr<ads::IRetrier>& retrier)
    : GenericAd(ad, loadCapper, retrier), fullScreenAd_(ad), displayCapper_(displayCapper) {}

core::Task<ads::AdResult> GenericFullScreenAd::show() {
  if (displayCapper_->isCapped()) {
    co_return ads::AdResult::Capped;
  }
  bool connected = false;
  if (fullScreenAd_->isLoaded()) {
    connected = co_await testConnection(ConnectionTimeOut);
  } else {
    // The wrapped ad's own load: neither the load capper nor the retrier is involved.
    core::noAwait(fullScreenAd_->load());
    // Named operands: g++ 12 destroys a lambda temporary of a co_await operand twice.
    auto waitAndTest = core::whenAll([] { return wait(MissingAdWait); },
                                     [&connected] { return testConnectionInto(connected, ConnectionTimeOut); });
    // Resumes when both parts are done, so `connected` is final before it is read. With the 0.1 s
    // wait and a test of up to 0.2 s side by side, a missing ad costs about 0.2 s, not 0.3 s.
    co_await waitAndTest;
  }
  if (!connected) {
    co_return ads::AdResult::NoConnection;
  }
  // Asked again for both branches, since the ad's state may have changed during the awaits.
  if (!fullScreenAd_->isLoaded()) {
    co_return ads::AdResult::NotLoaded;
  }
  const ads::AdResult result = co_await fullScreenAd_->show();
  // Not awaited, so the caller gets the show's result without waiting for the next ad; it runs
  // whatever that result was.
  core::noAwait(fullScreenAd_->load());
  if (result == ads::AdResult::Completed) {
    displayCapper_->cap();
  }
  co_return result;
}

core::Task<bool> GenericFullScreenAd::testConnection(float timeOut) {
  // A copy, so that a change of the setting cannot reach a request under way.
  const std::string hostName = connectionTestHost();
  co_return co_await core::Platform::testConnection(hostName, timeOut);
}

const std::string& GenericFullScreenAd::getConnectionTestHost() { return connectionTestHost(); }

void GenericFullScreenAd::setConnectionTestHost(const std::string& hostName) { connectionTestHost() = hostName; }

core::Task<void> GenericFullScreenAd::wait(float seconds) { co_await core::Delay(seconds); }

core::Task<void> GenericFullScreenAd::testConnectionInto(bool& connected, float timeOut) {
  connected = co_await testConnection(timeOut);
}

}  // namespace zo::services
