/*
 * Builds the table of what the gem economy holds and sells, and looks entries up by id. create()
 * fills it through init(), and find() then scans it, currency first. The pointers handed out lead
 * into the table itself, so a price written through one is what later lookups see.
 */
#include "economy/GStoreAssets.hpp"

#include "economy/IAPManager.hpp"

GStoreAssets* GStoreAssets::create() {
  auto* assets = new GStoreAssets();
  if (!assets->init()) {
    assets->release();
    return nullptr;
  }
  // The pool now holds the new object's reference, so a caller that keeps the table must retain
  // it, as IAPManager's constructor does.
  assets->autorelease();
  return assets;
}

bool GStoreAssets::init() {
  using Kind = StoreItem::Kind;
  const std::string gem = IAPManager::GemId;
  const std::string hint = IAPManager::HintId;
  const std::string shuffle = IAPManager::ShuffleId;
  currencies_ = {{gem, Kind::Currency, "Gem", "Gem", gem, 1, -1}};
  // A pack names the good it fills: hint-pack-10-item-id costs 150 gems and adds 10 to the hint
  // balance. GStoreEventHandler::onItemPurchased spells the pack ids out again and ignores one it
  // does not list.
  goods_ = {
      {hint, Kind::Good, "A Hint", "A Hint", hint, 1, 40},
      {"hint_pack_1_item_id", Kind::Pack, "1 Hints", "A pack of 1 hints", hint, 1, 15},
      {"hint-pack-10-item-id", Kind::Pack, "10 Hints", "A pack of 10 hints", hint, 10, 150},
      {"hint-pack-30-item-id", Kind::Pack, "25 Hints", "A pack of 25 hints", hint, 25, 375},
      {"hint-pack-40-item-id", Kind::Pack, "40 Hints", "A pack of 40 hints", hint, 40, 600},
      {shuffle, Kind::Good, "A Shuffle", "A Shuffle", shuffle, 1, 50},
      {"shuffle_pack_1_item_id", Kind::Pack, "1 Shuffle", "A pack of 1 Shuffle", shuffle, 1, 20},
      {"shuffle-pack-10-item-id", Kind::Pack, "10 Shuffle", "A pack of 10 Shuffle", shuffle, 10, 200},
      {"shuffle-pack-25-item-id", Kind::Pack, "25 Shuffle", "A pack of 25 Shuffle", shuffle, 25, 500},
      {"shuffle-pack-40-item-id", Kind::Pack, "40 Shuffle", "A pack of 40 Shuffle", shuffle, 40, 800},
  };
  return true;
}

const StoreItem* GStoreAssets::find(const std::string& id) const {
  for (const auto* list : {&currencies_, &goods_}) {
    for (const StoreItem& item : *list) {
      if (item.id == id) return &item;
    }
  }
  return nullptr;
}

StoreItem* GStoreAssets::find(const std::string& id) {
  // The cast to const picks the other overload; without it this would call itself without end.
  return const_cast<StoreItem*>(static_cast<const GStoreAssets*>(this)->find(id));
}
