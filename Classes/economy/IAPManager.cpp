/*
 * Applies gives, takes and purchases to the stored balances and tells the handler what changed.
 * The catalogue first resolves an item id to the balance it feeds and the units it carries.
 * giveItem, takeItem and giveOnce share change() for this, while buyItem moves its two balances
 * itself.
 */
#include "economy/IAPManager.hpp"

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

#include <limits>

IAPManager* IAPManager::getInstance() {
  static IAPManager* const instance = new IAPManager(
      engine::FileUtils::getInstance()->getWritablePath() + Balances::FileName, std::make_unique<GStoreEventHandler>());
  return instance;
}

IAPManager::IAPManager(const std::string& path, std::unique_ptr<GStoreEventHandler> handler)
    : balances_(path), assets_(GStoreAssets::create()), handler_(std::move(handler)) {
  // create() returns an autoreleased object, so this reference keeps the catalogue alive until the
  // destructor releases it.
  assets_->retain();
}

IAPManager::~IAPManager() { assets_->release(); }

// Reads the balance directly, with no catalogue lookup: ask for hint-item-id, not for one of its
// packs.
int IAPManager::getItemBalance(const std::string& itemId) const { return balances_.get(itemId); }

void IAPManager::notify(const std::string& balanceId, int balance, int amountAdded) {
  if (!handler_) return;
  if (balanceId == GemId) {
    handler_->onCurrencyBalanceChanged(balanceId, balance, amountAdded);
  } else {
    handler_->onGoodBalanceChanged(balanceId, balance, amountAdded);
  }
}

void IAPManager::change(const std::string& itemId, std::int64_t amount, bool persist) {
  const StoreItem* item = assets_->find(itemId);
  if (item == nullptr) return;
  // amount counts units of the item: taking 2 of hint-pack-10-item-id makes -2 * 10 = -20 hints.
  // The 64-bit product holds values that would overflow an int.
  const std::int64_t delta = amount * item->amount;
  const int before = balances_.get(item->goodId);
  const int after = balances_.add(item->goodId, delta);
  if (persist) balances_.persist();
  // Reports the real change, not the request: with 3 hints, taking 5 stops at 0 and reports -3.
  notify(item->goodId, after, after - before);
}

void IAPManager::giveItem(const std::string& itemId, int amount) { change(itemId, amount); }

bool IAPManager::giveOnce(const std::string& grantId, std::initializer_list<std::pair<const char*, int>> items) {
  if (balances_.hasGrant(grantId)) return false;
  // The mark and the items wait for the one persist() below; separate saves could leave a grant
  // marked but not given, or given and open to repeat.
  balances_.addGrant(grantId);
  for (const auto& [itemId, amount] : items) change(itemId, amount, /*persist=*/false);
  balances_.persist();
  return true;
}

// Widened before the minus, because negating the lowest int would overflow.
void IAPManager::takeItem(const std::string& itemId, int amount) { change(itemId, -static_cast<std::int64_t>(amount)); }

bool IAPManager::buyItem(const std::string& itemId) {
  std::string reason;
  const int price = getCurrencyPrice(itemId, &reason);
  if (price < 0) {
    engine::log("IAPManager : %s", reason.c_str());
    return false;
  }
  const int gems = balances_.get(GemId);
  if (gems < price) {
    engine::log("IAPManager : not enough gems for %s (%d of %d)", itemId.c_str(), gems, price);
    return false;
  }
  // Not null here: a price of 0 or more means getCurrencyPrice found the item.
  const StoreItem* item = assets_->find(itemId);
  const int gemsAfter = balances_.add(GemId, -price);
  // With 200 gems, a pack at 150 leaves 50 and reports -150.
  notify(GemId, gemsAfter, gemsAfter - gems);
  const int goodsBefore = balances_.get(item->goodId);
  const int goodsAfter = balances_.add(item->goodId, item->amount);
  balances_.persist();
  notify(item->goodId, goodsAfter, goodsAfter - goodsBefore);
  if (handler_) handler_->onItemPurchased(itemId, item->amount);
  return true;
}

bool IAPManager::canBuy(const std::string& itemId) const {
  const int price = getCurrencyPrice(itemId);
  return price >= 0 && balances_.get(GemId) >= price;
}

// Sets the gem price, not a quantity. The currency keeps its -1, and the new price lives only in
// the catalogue in memory.
void IAPManager::setItemAmount(const std::string& itemId, int gems) {
  StoreItem* item = assets_->find(itemId);
  if (item != nullptr && item->kind != StoreItem::Kind::Currency) item->price = gems;
}

int IAPManager::getCurrencyPrice(const std::string& itemId, std::string* error) const {
  const StoreItem* item = assets_->find(itemId);
  if (item == nullptr || item->kind == StoreItem::Kind::Currency) {
    if (error != nullptr) *error = item == nullptr ? "no such item: " + itemId : itemId + " has no gem price";
    return -1;
  }
  return item->price;
}
