#include <zo/ads/AdEvents.hpp>
#include <zo/ads/MultiFullScreenAd.hpp>
#include <zo/core/CompleteAsynchronously.hpp>

#include <algorithm>

namespace zo::ads {

MultiFullScreenAd::MultiFullScreenAd() = default;

MultiFullScreenAd::~MultiFullScreenAd() { handle_.clear(); }

MultiFullScreenAd& MultiFullScreenAd::addItem(const std::shared_ptr<IFullScreenAd>& item) {
  items_.push_back(item);
  AdEvents::relay(*item, *this, handle_);
  return *this;
}

void MultiFullScreenAd::destroy() {
  const auto items = items_;
  for (const auto& item : items) {
    item->destroy();
  }
  handle_.clear();
  items_.clear();
}

bool MultiFullScreenAd::isLoaded() const {
  return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->isLoaded(); });
}

core::Task<bool> MultiFullScreenAd::load() {
  bool result = false;
  bool asked = false;
  const auto items = items_;
  for (const auto& item : items) {
    if (!item->isLoaded()) {
      asked = true;
      const bool ok = co_await item->load();
      result = result || ok;
    }
  }
  // With nothing left to load the waterfall is loaded: answering false would make the generic
  // ad's retrier try again for ever, each attempt loading nothing.
  co_return asked ? result : isLoaded();
}

core::Task<AdResult> MultiFullScreenAd::show() {
  AdResult result = AdResult::Failed;
  const auto items = items_;
  for (const auto& item : items) {
    if (result == AdResult::Failed) {
      // The shared displayer is idle again before its waiters resume, so after a failed show
      // the next item's show reaches the host.
      result = co_await item->show();
    }
    if (!item->isLoaded()) {
      core::noAwait(item->load());
    }
  }
  co_return result;
}

}  // namespace zo::ads
