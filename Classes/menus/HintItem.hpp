#pragma once

#include "menus/ShopRow.hpp"

/// A row of the shop's hint tab: free hints ("DailyHintAds") and the hint packs.
class HintItem : public ShopRow {
 public:
  static const ShopRowKind Kind;

  static HintItem* openNode(const std::string& picture, const unsigned& index);
  static HintItem* create(const std::string& picture, const unsigned& index);

 protected:
  HintItem() : ShopRow(Kind) {}
};
