/*
 * Shows either a feedback form or a thank-you view from one scene file. The mode decides: zero
 * gives the form, any other value the thank-you. It has to be set in `initWithParams`, because
 * `onNodeLoaded` already chooses the view by it. Sending hands the text to `PlatformAgent` and
 * turns the form into the thank-you view in place. The dialog is also the edit box's delegate and
 * uses those calls to hide and show a separate placeholder label.
 */
#include "menus/FeedBackDialog.hpp"

#include "common/LanguageSwitcher.hpp"
#include "managers/PlatformAgent.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "utils/SceneBinding.hpp"

#include <engine/Button.hpp>
#include <engine/Color4B.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EditBox.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Log.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>

FeedBackDialog* FeedBackDialog::dialog(const int& mode) {
  auto* library = menus::newMenuLoaderLibrary();
  menus::addLocalisedLoaders(library);
  // The mode goes in with the loader because `readRoot` takes only the library and the file.
  library->registerNodeLoader("FeedbackDialog", SceneNodeLoader<FeedBackDialog>::loader(mode));
  return menus::readRoot<FeedBackDialog>(library, SceneFile);
}

FeedBackDialog* FeedBackDialog::create(const int& mode) {
  return engine::createWithInit<FeedBackDialog>(
      [mode](FeedBackDialog* dialog) { return dialog->initWithParams(mode); });
}

bool FeedBackDialog::initWithParams(const int& mode) {
  Dialog::init();
  mode_ = mode;
  return true;
}

void FeedBackDialog::onEnter() {
  Dialog::onEnter();
  // Fitting waits for the show callback, so its scale and position are applied after the dialog
  // has been shown.
  addDialogDidShowCallback([this](zo::ui::Dialog*) { fitToWindow(); }, 0);
}

void FeedBackDialog::fitToWindow() {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  const engine::Size size = getContentSize();
  // Guards the divisions below; a dialog without a size keeps its scale but is still centred.
  if (size.width > 0 && size.height > 0) {
    // The smaller ratio keeps the whole dialog inside the window. A 480 by 400 dialog in a 960 by
    // 640 window has ratios 2 and 1.6; at 1.6 it becomes 768 by 640.
    setScale(std::min(window.width / size.width, window.height / size.height));
  } else {
    ENGINE_ASSERT(false, "a feedback dialog with a content size");
  }
  if (engine::Node* container = getContainer()) {
    auto* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, BackdropOpacity), window.width, window.height);
    // Order -1 puts the backdrop behind siblings of order 0 and above.
    container->addChild(backdrop, -1);
  }
  setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
}

void FeedBackDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  if (mode_ != 0) {
    thankUI();
  } else {
    createEditbox();
  }
}

bool FeedBackDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, topCloseButton_) || SCENE_BIND(name, node, bottomCloseButton_) ||
         SCENE_BIND(name, node, leftCloseButton_) || SCENE_BIND(name, node, rightCloseButton_) ||
         SCENE_BIND(name, node, sendButton_) || SCENE_BIND(name, node, okButton_) ||
         SCENE_BIND(name, node, lblThank_) || SCENE_BIND(name, node, placeHolderText_) ||
         SCENE_BIND(name, node, editboxContainer_);
}

engine::SEL_MenuHandler FeedBackDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<FeedBackDialog>(
      this, selector,
      {{"FeedBackDialog::onSendButtonPressed", &FeedBackDialog::onSendButtonPressed},
       {"FeedBackDialog::onCloseButtonPressed", &FeedBackDialog::onCloseButtonPressed}});
}

void FeedBackDialog::createEditbox() {
  if (!editboxContainer_) {
    ENGINE_ASSERT(false, "the feedback dialog's text box container");
    return;
  }
  const engine::Size container = editboxContainer_->getContentSize();
  const engine::Size size(container.width * EditBoxShare, container.height * EditBoxShare);
  auto* emptySprite = engine::Sprite::create();
  auto* background = engine::Scale9Sprite::createWithSpriteFrame(emptySprite->getSpriteFrame());
  editBox_ = engine::EditBox::create(size, background);
  if (!editBox_) return;
  // Touches on the box also go on to the nodes beneath it.
  editBox_->setSwallowTouches(false);
  editBox_->setAnchorPoint(engine::Vec2(0, 1));
  editBox_->setInputMode(engine::EditBox::InputMode::ANY);
  editBox_->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
  editBox_->setReturnType(engine::EditBox::KeyboardReturnType::SEND);
  editBox_->setFont("Marker Felt.ttf", 13);
  editBox_->setFontColor(engine::Color4B(255, 255, 255, 255));
  const engine::Vec2 at = editboxContainer_->getPosition();
  // The anchor is the box's top left corner, so half the width is subtracted and half the height
  // added to centre the box on the container's position. For a position of (300, 200) and a box of
  // 200 by 100 this gives (200, 250).
  editBox_->setPosition(engine::Vec2(at.x - 0.5f * size.width, at.y + 0.5f * size.height));
  editBox_->setDelegate(this);
  // The box becomes a child of the dialog, not of the container, which is why its position was
  // worked out from the container's position.
  addChild(editBox_);
}

// Serves as the opening view of a nonzero mode and as the view after sending. The placeholder
// label is reused for the thank-you text, so it is made visible again even if editing had hidden
// it.
void FeedBackDialog::thankUI() {
  auto* languages = LanguageSwitcher::getInstance();
  if (placeHolderText_) {
    placeHolderText_->setString(languages->getText(languages->getCurrentLanguage(), "feedback_dialog_content3"));
    placeHolderText_->setVisible(true);
  }
  for (engine::Node* shown : std::initializer_list<engine::Node*>{
           lblThank_, okButton_, topCloseButton_, bottomCloseButton_, leftCloseButton_, rightCloseButton_}) {
    if (shown) shown->setVisible(true);
  }
  if (sendButton_) sendButton_->setVisible(false);
}

namespace {

// The player's text as valid UTF-8: every byte that is not is replaced by U+FFFD, so that the
// mail request (a JSON text) can always be written and the mail is not lost.
std::string validUtf8(const std::string& text) {
  // The default error handler throws on an invalid byte; `replace` substitutes it and carries on.
  const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Parsing undoes the quoting and escaping, so quotation marks and line breaks come back as
  // typed.
  return nlohmann::json::parse(quoted).get<std::string>();
}

}  // namespace

void FeedBackDialog::onSendButtonPressed() {
  // Without an edit box the mail is still sent, with no player text.
  const std::string text = editBox_ ? validUtf8(editBox_->getText()) : std::string();
  // The line break sets the player's text apart from the greeting that `sendFeedback` puts in
  // front.
  PlatformAgent::getInstance()->sendFeedback(FeedbackSubject, "\n" + text);
  // Hidden here because `thankUI` does not touch the edit box.
  if (editBox_) editBox_->setVisible(false);
  thankUI();
}

void FeedBackDialog::onCloseButtonPressed() {
  if (isActive()) hide();
}

void FeedBackDialog::editBoxEditingDidBegin(engine::EditBox*) {
  if (!placeHolderText_) return;
  placeHolderText_->setVisible(false);
  placeHolderText_->setEnabled(false);
}

void FeedBackDialog::editBoxReturn(engine::EditBox* box) {
  // The hint returns only for an empty box; otherwise it would lie over the typed text.
  if (placeHolderText_ && box && box->getText().empty()) placeHolderText_->setVisible(true);
}
