/*
 * Keeps one shared pair of handler slots, where filling either empties the other.
 */
#include <zo/ui/detail/UiWidgetCallback.hpp>

#include <engine/Reader.hpp>

namespace zo::detail {

UiWidgetCallback& UiWidgetCallback::getInstance() {
  // Built and hooked once, on first use; the instance is never deleted, so the pointer the hook
  // captures stays valid.
  static auto* instance = [] {
    auto* made = new UiWidgetCallback();
    engine::Reader::addEndOfReadingHook([made] { made->clear(); });
    return made;
  }();
  return *instance;
}

void UiWidgetCallback::setActiveClickCallback(const ClickCallback& callback) {
  click_ = callback;
  touch_ = nullptr;
}

void UiWidgetCallback::setActiveTouchCallback(const TouchCallback& callback) {
  touch_ = callback;
  click_ = nullptr;
}

void UiWidgetCallback::clear() {
  touch_ = nullptr;
  click_ = nullptr;
}

}  // namespace zo::detail
