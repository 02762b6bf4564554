#pragma once

#include <string>

/// One entry of the catalogue: a currency, a single-use good or a pack of a good.
struct StoreItem {
  enum class Kind { Currency, Good, Pack };

  std::string id;
  Kind kind;
  std::string name;
  std::string description;
  /// The balance that acquiring the item raises (the item itself for the currency and goods).
  std::string goodId;
  /// How much of that balance one unit gives.
  int amount;
  /// The price in gems; -1 for the currency.
  int price;
};
