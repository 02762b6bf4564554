/*
 * Runs several banners as one, showing a single loaded item at a time. An item's load event passes
 * through onItemLoaded, which records the item, and invalidate then picks the screen holder from
 * that record and the item order. Loading and visibility changes ask only unrecorded items to
 * load, so what counts there is the event received, not the item's own isLoaded.
 */
#include <zo/ads/AdEvents.hpp>
#include <zo/ads/MultiBannerAd.hpp>
#include <zo/core/CompleteAsynchronously.hpp>

#include <algorithm>

namespace zo::ads {

MultiBannerAd::MultiBannerAd() : ForwardingBannerAd(Reads::Told) {}

// The relays capture a raw this, and an item may outlive the waterfall through another owner, so
// they go before the members do.
MultiBannerAd::~MultiBannerAd() { handle_.clear(); }

MultiBannerAd& MultiBannerAd::addItem(const std::shared_ptr<IBannerAd>& item) {
  items_.push_back(item);
  item->setVisible(told_.visible);
  // The relay holds the item weakly: the item owns the relay, so a strong reference would keep
  // the item alive for ever.
  std::weak_ptr<IBannerAd> weakItem = item;
  AdEvents::observe(*item,
                    AdObserver{
                        [this, weakItem] { onItemLoaded(weakItem); },
                        [this](const AdLoadResult& result) { AdEvents::loadResult(*this, result); },
                        [this] { AdEvents::clicked(*this); },
                    },
                    handle_);
  return *this;
}

void MultiBannerAd::onItemLoaded(const std::weak_ptr<IBannerAd>& item) {
  if (auto loaded = item.lock()) {
    loadedItems_.insert(loaded);
  }
  // Runs after the insert so that the new item can be chosen, and before the observers hear, so
  // that they find the choice already made.
  invalidate();
  AdEvents::loaded(*this);
}

void MultiBannerAd::destroy() {
  // The loop walks a copy, so a call back into this object that changes items_ cannot invalidate
  // it.
  const auto items = items_;
  for (const auto& item : items) {
    item->destroy();
  }
  handle_.clear();
  items_.clear();
  activeItem_.reset();
  loadedItems_.clear();
}

bool MultiBannerAd::isLoaded() const {
  return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->isLoaded(); });
}

bool MultiBannerAd::hasLoaded(const std::shared_ptr<IBannerAd>& item) const { return loadedItems_.count(item) != 0; }

core::Task<bool> MultiBannerAd::load() {
  bool result = false;
  bool asked = false;
  const auto items = items_;
  for (const auto& item : items) {
    if (!hasLoaded(item)) {
      asked = true;
      const bool ok = co_await item->load();
      // Success does not end the loop: outcomes false, true, false load all three items and give
      // true.
      result = result || ok;
    }
  }
  // With nothing left to load the waterfall is loaded: answering false would make the generic
  // ad's retrier try again for ever, each attempt loading nothing.
  co_return asked ? result : isLoaded();
}

void MultiBannerAd::setVisible(bool visible) {
  told_.visible = visible;
  invalidate();
  const auto items = items_;
  for (const auto& item : items) {
    if (!hasLoaded(item)) {
      // The items' guards refuse a second load while one runs.
      core::noAwait(item->load());
    }
  }
}

void MultiBannerAd::invalidate() {
  const auto previous = activeItem_;
  const auto first = std::find_if(items_.begin(), items_.end(), [this](const auto& item) { return hasLoaded(item); });
  if (first != items_.end()) {
    activeItem_ = *first;
  }
  if (activeItem_) {
    activeItem_->setVisible(told_.visible);
  }
  // With items A and B, B loading first makes it active; when A loads later, A is given the
  // visible flag above and B is hidden here.
  if (previous && previous != activeItem_) {
    previous->setVisible(false);
  }
}

// Width and height are taken separately: 320x50 and 300x250 give 320x250, and no items give 0x0.
std::pair<float, float> MultiBannerAd::getSize() const {
  std::pair<float, float> size{0.0f, 0.0f};
  for (const auto& item : items_) {
    const auto [width, height] = item->getSize();
    size.first = std::max(size.first, width);
    size.second = std::max(size.second, height);
  }
  return size;
}

void MultiBannerAd::forEachTarget(const std::function<void(IBannerAd&)>& call) {
  for (const auto& item : items_) {
    call(*item);
  }
}

const IBannerAd* MultiBannerAd::firstTarget() const { return items_.empty() ? nullptr : items_.front().get(); }

}  // namespace zo::ads
