/*
 * Turns host messages about an ad into the end of pending coroutines and into observer events.
 * doLoad and doShow suspend their caller on a helper, and loaded and showEnded later resolve that
 * helper when the host's answer arrives. The loader belongs to one ad, while the displayer is
 * shared with other ads, so the display state seen here covers their shows too.
 */
#include <zo/ads/AdEvents.hpp>
#include <zo/ads/HostDrivenAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

AdResult HostDrivenAd::anyCompleted(const std::string&) { return AdResult::Completed; }

AdResult HostDrivenAd::rewardedByText(const std::string& message) { return rewardedByFlag(core::toBool(message)); }

AdResult HostDrivenAd::rewardedByFlag(bool rewarded) {
  return rewarded ? AdResult::Completed : AdResult::ClosedWithoutReward;
}

// Without a loader isLoading stays false, so an outcome passed to loaded counts as stray, and
// doLoad, which dereferences the loader unchecked, must not be called.
HostDrivenAd::HostDrivenAd(core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                           std::string network, bool withLoader)
    : logger_(logger),
      displayer_(std::move(displayer)),
      network_(std::move(network)),
      loader_(withLoader ? std::make_unique<AsyncHelper<bool>>() : nullptr) {}

HostDrivenAd::~HostDrivenAd() = default;

core::Task<bool> HostDrivenAd::doLoad(std::function<void()> processor) {
  // Named operands: g++ 12 destroys some temporaries of a co_await operand twice.
  auto load = loader_->process(std::move(processor), IAsyncHelper<bool>::Finalizer());
  co_return co_await load;
}

core::Task<AdResult> HostDrivenAd::doShow(std::function<void()> processor) {
  // Needs a displayer: the pointer is not tested here, unlike in isDisplaying.
  auto show = displayer_->process(std::move(processor), IAsyncHelper<AdResult>::Finalizer());
  co_return co_await show;
}

bool HostDrivenAd::isLoading() const { return loader_ && loader_->isProcessing(); }

bool HostDrivenAd::isDisplaying() const { return displayer_ && displayer_->isProcessing(); }

void HostDrivenAd::loaded(bool ok, const std::optional<AdLoadResult>& report, const char* signature, StrayLoad stray) {
  if (isLoading()) {
    // The waiting callers (a guard, a waterfall, a retrier) run on before the observers hear.
    loader_->resolve(ok);
    // A stray outcome's report is dropped; only a pending load passes it on.
    if (report) {
      AdEvents::loadResult(*this, *report);
    }
  } else if (stray == StrayLoad::LogError) {
    logger_.error("%s: this ad is expected to be loading", signature);
  }
  if (ok) {
    AdEvents::loaded(*this);
  }
}

AdLoadResult HostDrivenAd::loadResult(bool ok, std::int32_t code, const std::string& message) const {
  return AdLoadResult{network_, ok, code, message};
}

void HostDrivenAd::showEnded(AdResult result, const char* signature) {
  // The test meets resolve's precondition; as the displayer is shared, the pending show may be one
  // that another ad started.
  if (isDisplaying()) {
    displayer_->resolve(result);
  } else {
    logger_.error("%s: this ad is expected to be displaying", signature);
  }
}

void HostDrivenAd::clicked() { AdEvents::clicked(*this); }

void HostDrivenAd::listen(core::IMessageBridge& bridge, std::vector<core::HandlerSet::Handler> handlers) {
  // Assigning replaces the set this ad held before.
  handlers_ = core::HandlerSet(bridge, std::move(handlers));
}

void HostDrivenAd::stopListening() { handlers_.deregister(); }

}  // namespace zo::ads
