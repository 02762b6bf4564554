#pragma once

#include "dialogs/DialogBase.hpp"

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/ControlButton.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/SelectorResolver.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class RenderTexture;
}  // namespace engine

/// The save and load slots (pop-out over a dimmed screen): the title for its mode, four slot
/// buttons and four clear buttons, which start nothing, and a close control. No game is saved to
/// or loaded from a slot.
class SaveLoadGameDialog : public DialogBase, public engine::MemberVariableAssigner, public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "SaveLoadGameDialog";
  static constexpr int SlotCount = 4;
  static constexpr int CleanButtonZOrder = 10;
  /// The cells of a slot's thumbnail: the board's 8 rows of 17 tiles.
  static constexpr int ThumbnailRows = 8;
  static constexpr int ThumbnailColumns = 17;

  /// Read from its scene file, not shown; null when the root is not this dialog.
  static SaveLoadGameDialog* openNode();
  static SaveLoadGameDialog* create();

  /// True for the save dialog, false for the load dialog; before the dialog enters.
  SaveLoadGameDialog* setTypeBuild(bool save);
  bool isSaveDialog() const { return save_; }

  void onEnter() override;
  bool usePopOutTransition() const override { return true; }
  bool fadeBackground() const override { return true; }

  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

  void onBtnClosePress(engine::Ref* sender, engine::ControlButton::EventType event);
  void onBtnSlot1Press() {}
  void onBtnSlot2Press() {}
  void onBtnSlot3Press() {}
  void onBtnSlot4Press() {}
  void initSlot(int) {}

  /// The tokens a slot's thumbnail is drawn from ("<id>_<flag>", 136 of them in row order).
  void setSlotTokens(int slot, std::vector<std::string> tokens);
  /// A thumbnail of a slot's board, `width` x `height` points (its pixels at the content scale),
  /// cleared to opaque black: each token with flag 1 and a picture id of 1 to `MaxPictureId`
  /// draws the blank tile and its picture in its cell. Fewer than 136 tokens give the black
  /// texture alone; a token that does not split into a number and a flag is skipped.
  /// Autoreleased; null for a slot out of range or an empty size.
  engine::RenderTexture* getTextureSlot(int slot, float width, float height) const;
  static constexpr int MaxPictureId = 34;

 private:
  bool save_ = false;
  std::array<engine::Button*, SlotCount> slots_{};
  std::array<engine::ControlButton*, SlotCount> cleanSlots_{};
  engine::Label* lblTitle_ = nullptr;
  std::array<std::vector<std::string>, SlotCount> slotTokens_;
};
