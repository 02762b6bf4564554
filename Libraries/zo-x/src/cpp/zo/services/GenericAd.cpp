/*
 * Wraps an ad so that a capper limits its loads and a retrier repeats failed ones. `load()`
 * returns the result of its own single attempt, while retries run on unawaited. They call
 * `loadInternal()` rather than `load()`, so an attempt inside the loop never starts another loop.
 */
#include <zo/ads/AdEvents.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/services/GenericAd.hpp>

#include <optional>

namespace zo::services {

GenericAd::GenericAd(const std::shared_ptr<ads::IAd>& ad, const std::shared_ptr<ads::ICapper>& capper,
                     const std::shared_ptr<ads::IRetrier>& retrier)
    : ad_(ad), capper_(capper), retrier_(retrier), self_(std::make_shared<GenericAd*>(this)) {
  ads::AdEvents::relay(*ad_, *this, handle_);
}

GenericAd::~GenericAd() { handle_.clear(); }

void GenericAd::destroy() {
  ad_->destroy();
  handle_.clear();
  retrier_->stop();
}

bool GenericAd::isLoaded() const { return ad_->isLoaded(); }

core::Task<bool> GenericAd::loadInternal() {
  if (capper_->isCapped()) {
    co_return false;
  }
  capper_->cap();
  co_return co_await ad_->load();
}

core::Task<bool> GenericAd::load() {
  const bool ok = co_await loadInternal();
  // A load refused by the capper also lands in the else branch, so it leads to retries even though
  // the wrapped ad was not asked.
  if (ok) {
    retrier_->stop();
  } else {
    std::weak_ptr<GenericAd*> self = self_;
    core::noAwait(retry(retrier_, [self]() -> core::Task<bool> {
      if (const auto ad = self.lock()) {
        return (*ad)->loadInternal();
      }
      return refused();
    }));
  }
  co_return ok;
}

core::Task<void> GenericAd::retry(std::weak_ptr<ads::IRetrier> weakRetrier, ads::IRetrier::Operation operation) {
  // The operation lives in this frame for the whole loop, as the retrier requires.
  auto loop = [&]() -> std::optional<core::Task<void>> {
    if (const auto retrier = weakRetrier.lock()) {
      return retrier->process(operation);
    }
    return std::nullopt;
  }();
  // The strong pointer to the retrier is already released here, so this frame does not keep it
  // alive while waiting; if the retrier was gone, there is nothing to await.
  if (loop) {
    co_await std::move(*loop);
  }
}

core::Task<bool> GenericAd::refused() { co_return false; }

}  // namespace zo::services
