/*
 * Builds the shop's hint rows, with `Kind` telling the `ShopRow` base how to read and write the
 * free-hint counter and which ids to use. openNode() makes a row from the scene file, and create()
 * makes one directly in code.
 */
#include "menus/HintItem.hpp"

#include "managers/GameSettings.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"

#include <zo/core/DataInfo.hpp>

#include <new>

const ShopRowKind HintItem::Kind{
    [] { return zo::get<DailyHintAds>(); },
    [](int count) { zo::set<DailyHintAds>(count); },
    {"hint-pack-10-item-id", "hint-pack-30-item-id", "hint-pack-40-item-id"},
    "hint_pack_1_item_id",
    "source_hint",
    "hint-item-id",
    false,
};

HintItem* HintItem::openNode(const std::string& picture, const unsigned& index) {
  auto* library = menus::newMenuLoaderLibrary();
  // The loader is keyed by "GemItem", so a node of that class name in the file becomes a HintItem.
  library->registerNodeLoader("GemItem", SceneNodeLoader<HintItem>::loader(picture, index));
  return menus::readRoot<HintItem>(library, SceneFile);
}

HintItem* HintItem::create(const std::string& picture, const unsigned& index) {
  auto* row = new (std::nothrow) HintItem();
  if (row && row->initWithParams(picture, index)) {
    row->autorelease();
    return row;
  }
  delete row;
  return nullptr;
}
