/*
 * Supplies the shuffle version of a shop row: its daily counter, pack ids and reward names, and
 * the two ways to make one.
 */
#include "menus/TurnItem.hpp"

#include "managers/GameSettings.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"

#include <zo/core/DataInfo.hpp>

#include <new>

// Rows keep a reference to their kind, so this object must outlive them, as a static one does. The
// lambdas capture nothing and therefore convert to the plain function pointers of ShopRowKind.
const ShopRowKind TurnItem::Kind{
    [] { return zo::get<DailyShuffleAds>(); },
    [](int count) { zo::set<DailyShuffleAds>(count); },
    {"shuffle-pack-10-item-id", "shuffle-pack-25-item-id", "shuffle-pack-40-item-id"},
    "shuffle_pack_1_item_id",
    "source_shuffle",
    "shuffle-item-id",
    true,
};

TurnItem* TurnItem::openNode(const std::string& picture, const unsigned& index) {
  auto* library = menus::newMenuLoaderLibrary();
  library->registerNodeLoader("GemItem", SceneNodeLoader<TurnItem>::loader(picture, index));
  return menus::readRoot<TurnItem>(library, SceneFile);
}

TurnItem* TurnItem::create(const std::string& picture, const unsigned& index) {
  auto* row = new (std::nothrow) TurnItem();
  if (row && row->initWithParams(picture, index)) {
    row->autorelease();
    return row;
  }
  // Reached when allocation or initialisation fails; deleting null does nothing.
  delete row;
  return nullptr;
}
