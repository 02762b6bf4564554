#pragma once

// The catalogue of the economy: the gem currency, the two single-use goods and their packs, with
// their gem prices.

#include "economy/StoreItem.hpp"

#include <engine/Ref.hpp>

#include <string>
#include <vector>

class GStoreAssets : public engine::Ref {
 public:
  static GStoreAssets* create();
  bool init();

  const std::vector<StoreItem>& getCurrencies() const { return currencies_; }
  const std::vector<StoreItem>& getGoods() const { return goods_; }
  /// The entry with this id, or null.
  const StoreItem* find(const std::string& id) const;
  StoreItem* find(const std::string& id);

 private:
  std::vector<StoreItem> currencies_;
  std::vector<StoreItem> goods_;
};
