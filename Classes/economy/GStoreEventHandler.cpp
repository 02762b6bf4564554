/*
 * Forwards balance changes as custom events and turns a pack purchase into two analytics records.
 * IAPManager calls these hooks once it has changed a balance. The balance hooks ignore their
 * arguments, while the purchase hook sorts the item id into hint packs or shuffle packs before it
 * reports.
 */
#include "economy/GStoreEventHandler.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "economy/IAPManager.hpp"

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>

namespace {

void dispatch(const char* name) { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name); }

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
  for (const char* candidate : ids) {
    if (id == candidate) return true;
  }
  return false;
}

}  // namespace

void GStoreEventHandler::onCurrencyBalanceChanged(const std::string&, int, int) { dispatch(CurrencyBalanceChanged); }

void GStoreEventHandler::onGoodBalanceChanged(const std::string&, int, int) { dispatch(ItemBalanceChanged); }

void GStoreEventHandler::onItemPurchased(const std::string& itemId, int amount) {
  const char* source = nullptr;
  if (isOneOf(itemId,
              {"hint_pack_1_item_id", "hint-pack-10-item-id", "hint-pack-30-item-id", "hint-pack-40-item-id"})) {
    source = "source_hint";
  } else if (isOneOf(itemId, {"shuffle_pack_1_item_id", "shuffle-pack-10-item-id", "shuffle-pack-25-item-id",
                              "shuffle-pack-40-item-id"})) {
    source = "source_shuffle";
  } else {
    // Single goods end here too: buying hint-item-id raises the balance events but sends no
    // analytics.
    return;
  }
  AnalyticsUtils::trackEvent(
      HardCurrencySinkEvent{"sink_gem", itemId, IAPManager::getInstance()->getCurrencyPrice(itemId)});
  // amount is the number of units in the pack, 10 for hint-pack-10-item-id, not the number of
  // packs.
  AnalyticsUtils::trackEvent(ItemSourceEvent{source, itemId, amount});
}
