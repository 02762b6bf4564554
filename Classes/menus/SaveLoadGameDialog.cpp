/*
 * Shows the save or load dialog and draws thumbnails of the boards in its slots. openNode() reads
 * it from its scene file, which binds the slot and clear buttons by name; setTypeBuild() then has
 * to come before the dialog enters, since onEnter() picks the title and the clear buttons from it.
 * Thumbnails take a separate path: setSlotTokens() stores a board and getTextureSlot() renders it
 * on request.
 */
#include "menus/SaveLoadGameDialog.hpp"

#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "utils/SceneBinding.hpp"

#include <engine/BlendFunc.hpp>
#include <engine/Button.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>
#include <engine/RenderTexture.hpp>
#include <engine/Sprite.hpp>

#include <charconv>
#include <cstring>
#include <string>

SaveLoadGameDialog* SaveLoadGameDialog::openNode() {
  auto* library = menus::newMenuLoaderLibrary();
  library->registerNodeLoader("SaveLoadGameDialog", SceneNodeLoader<SaveLoadGameDialog>::loader());
  return menus::readRoot<SaveLoadGameDialog>(library, SceneFile);
}

SaveLoadGameDialog* SaveLoadGameDialog::create() { return engine::createDefault<SaveLoadGameDialog>(); }

// Only stores the mode and returns the dialog so calls can be chained; a change after onEnter()
// leaves the title and buttons as they were.
SaveLoadGameDialog* SaveLoadGameDialog::setTypeBuild(bool save) {
  save_ = save;
  return this;
}

void SaveLoadGameDialog::onEnter() {
  DialogBase::onEnter();
  if (lblTitle_) lblTitle_->setString(save_ ? "SAVE GAME" : "LOAD GAME");
  for (engine::ControlButton* clean : cleanSlots_) {
    if (!clean) continue;
    // Clear buttons are only ever hidden here, never shown again, so one instance should not go
    // from load to save mode.
    if (!save_) clean->setVisible(false);
    clean->setLocalZOrder(CleanButtonZOrder);
  }
}

bool SaveLoadGameDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  static const char* const slotNames[SlotCount] = {"btnSlot1", "btnSlot2", "btnSlot3", "btnSlot4"};
  static const char* const cleanNames[SlotCount] = {"btnCleanSlot1", "btnCleanSlot2", "btnCleanSlot3", "btnCleanSlot4"};
  // Names count from 1 and the arrays from 0: "btnSlot3" lands in slots_[2] and "btnCleanSlot3" in
  // cleanSlots_[2].
  for (int i = 0; i < SlotCount; ++i) {
    if (scene_binding::bind(name, slotNames[i], node, slots_[i], __FILE__, __LINE__)) return true;
    if (scene_binding::bind(name, cleanNames[i], node, cleanSlots_[i], __FILE__, __LINE__)) return true;
  }
  return scene_binding::bind(name, "lblTitle", node, lblTitle_, __FILE__, __LINE__);
}

engine::SEL_MenuHandler SaveLoadGameDialog::onResolveMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_ControlHandler SaveLoadGameDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveControl<SaveLoadGameDialog>(selector,
                                                           {{"onBtnClosePress", &SaveLoadGameDialog::onBtnClosePress}});
}

void SaveLoadGameDialog::onBtnClosePress(engine::Ref*, engine::ControlButton::EventType) { hide(); }

void SaveLoadGameDialog::setSlotTokens(int slot, std::vector<std::string> tokens) {
  // Tokens for a slot outside 0 to 3 are dropped; otherwise they replace the slot's earlier ones.
  if (slot < 0 || slot >= SlotCount) return;
  slotTokens_[slot] = std::move(tokens);
}

namespace {

// "<id>_<flag>" with both parts whole numbers; false for anything else.
bool splitToken(const std::string& token, int& id, int& flag) {
  const auto separator = token.find('_');
  // Both sides of the first underscore need at least one character, so "_1" and "12_" fail here.
  if (separator == std::string::npos || separator == 0 || separator + 1 >= token.size()) return false;
  const char* begin = token.data();
  const char* end = begin + token.size();
  auto [idEnd, idError] = std::from_chars(begin, begin + separator, id);
  // The number must use up its whole part: "12_1" gives 12 and 1, while "1x_1" stops at the x and
  // fails. A second underscore, as in "12_1_3", fails the same test on the flag.
  if (idError != std::errc() || idEnd != begin + separator) return false;
  auto [flagEnd, flagError] = std::from_chars(begin + separator + 1, end, flag);
  return flagError == std::errc() && flagEnd == end;
}

}  // namespace

engine::RenderTexture* SaveLoadGameDialog::getTextureSlot(int slot, float width, float height) const {
  if (slot < 0 || slot >= SlotCount || width < 1 || height < 1) return nullptr;
  // The target is sized in pixels: width x height points at the content scale.
  const float scale = engine::Director::getInstance()->getContentScaleFactor();
  auto* texture = engine::RenderTexture::create(static_cast<int>(width * scale), static_cast<int>(height * scale));
  if (!texture) return nullptr;
  // The pixel size was cut to whole numbers, so the texture's real size is taken over and the
  // cells divide exactly what is there.
  width = texture->getContentSize().width;
  height = texture->getContentSize().height;
  // Everything visited from here to end() is drawn into the texture, so no path in between may
  // return early.
  texture->beginWithClear(0, 0, 0, 1);
  const auto& tokens = slotTokens_[slot];
  constexpr std::size_t cells = static_cast<std::size_t>(ThumbnailRows) * ThumbnailColumns;
  // A full board is 8 x 17 = 136 tokens; extra ones are ignored.
  if (tokens.size() >= cells) {
    const float cellWidth = width / ThumbnailColumns, cellHeight = height / ThumbnailRows;
    const engine::BlendFunc straightAlpha = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    for (int row = 0; row < ThumbnailRows; ++row) {
      for (int column = 0; column < ThumbnailColumns; ++column) {
        int id = 0, flag = 0;
        if (!splitToken(tokens[static_cast<std::size_t>(row) * ThumbnailColumns + column], id, flag)) continue;
        if (flag != 1 || id < 1 || id > MaxPictureId) continue;
        // In a 340x160 texture a cell is 20x20, so row 2, column 3 reads token 2 * 17 + 3 = 37 and
        // is centred at (70, 50).
        const engine::Vec2 centre((column + 0.5f) * cellWidth, (row + 0.5f) * cellHeight);
        if (auto* blank = engine::Sprite::createWithSpriteFrameName("item_blank.png")) {
          const auto size = blank->getContentSize();
          if (size.width > 0 && size.height > 0) blank->setScale(cellWidth / size.width, cellHeight / size.height);
          blank->setPosition(centre);
          blank->setBlendFunc(straightAlpha);
          blank->visit();
        }
        // Drawn after the blank tile so that it lies on top; it keeps its own size, while the
        // blank is stretched to the cell.
        if (auto* picture = engine::Sprite::createWithSpriteFrameName("char" + std::to_string(id) + ".png")) {
          picture->setPosition(centre);
          picture->visit();
        }
      }
    }
  }
  texture->end();
  return texture;
}
