#pragma once

// The gem economy: three persistent balances ("gem-currency-id", "hint-item-id",
// "shuffle-item-id"), giving and taking, buying goods and packs with gems, and prices. Every
// operation saves the balances once, after its last balance change, and raises one balance event
// per balance it touched, in order (gems first when a purchase takes gems and gives a good).

#include "economy/Balances.hpp"
#include "economy/GStoreAssets.hpp"
#include "economy/GStoreEventHandler.hpp"

#include <engine/Ref.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class IAPManager : public engine::Ref {
 public:
  static constexpr const char* GemId = "gem-currency-id";
  static constexpr const char* HintId = "hint-item-id";
  static constexpr const char* ShuffleId = "shuffle-item-id";

  /// The economy, loading the balances from the writable folder on first use.
  static IAPManager* getInstance();

  /// An economy over the balance file at `path` (tests restart one from its file).
  IAPManager(const std::string& path, std::unique_ptr<GStoreEventHandler> handler);
  ~IAPManager() override;

  virtual bool init() { return true; }
  virtual int getItemBalance(const std::string& itemId) const;
  /// Adds amount (times the contents for a pack) to the item's balance; unknown ids do nothing.
  virtual void giveItem(const std::string& itemId, int amount);
  /// A one-time grant: gives each (item, amount) unless the grant `grantId` was given before, and
  /// saves the balances with the grant's mark in one write; false (nothing given) when it was.
  bool giveOnce(const std::string& grantId, std::initializer_list<std::pair<const char*, int>> items);
  /// Subtracts the same way, flooring at 0.
  virtual void takeItem(const std::string& itemId, int amount);
  /// One unit of a good or pack for its gem price; false (logged "IAPManager : ...") when the id
  /// has no price or the gems do not cover it.
  virtual bool buyItem(const std::string& itemId);
  virtual bool canBuy(const std::string& itemId) const;
  virtual void setItemAmount(const std::string& itemId, int gems);
  /// The gem price; -1 for an id without one (the reason written to `error` when given).
  int getCurrencyPrice(const std::string& itemId, std::string* error = nullptr) const;

  GStoreAssets* getAssets() const { return assets_; }

 private:
  void change(const std::string& itemId, std::int64_t amount, bool persist = true);
  void notify(const std::string& balanceId, int balance, int amountAdded);

  Balances balances_;
  GStoreAssets* assets_;
  std::unique_ptr<GStoreEventHandler> handler_;
};
