#pragma once

// Turns the economy's balance changes into the game's custom events (no data attached; listeners
// read the balances again) and reports gem purchases to analytics.

#include <string>

class GStoreEventHandler {
 public:
  static constexpr const char* CurrencyBalanceChanged = "event-vendo-currency-balance-changed";
  static constexpr const char* ItemBalanceChanged = "event_vendo_item_balance_changed";

  virtual ~GStoreEventHandler() = default;

  virtual void onCurrencyBalanceChanged(const std::string& currencyId, int balance, int amountAdded);
  virtual void onGoodBalanceChanged(const std::string& goodId, int balance, int amountAdded);
  /// A pack bought with gems: the gem sink, then the source of hints or shuffles.
  virtual void onItemPurchased(const std::string& itemId, int amount);
};
