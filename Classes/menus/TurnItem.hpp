#pragma once

#include "menus/ShopRow.hpp"

/// A row of the shop's shuffle tab: free shuffles ("DailyShuffleAds") and the shuffle packs.
class TurnItem : public ShopRow {
 public:
  static const ShopRowKind Kind;

  static TurnItem* openNode(const std::string& picture, const unsigned& index);
  static TurnItem* create(const std::string& picture, const unsigned& index);

 protected:
  TurnItem() : ShopRow(Kind) {}
};
