/*
 * Builds a message box from its scene file and runs it up to the OK tap. While the scene is read,
 * the reader matches the label, the button and the OK handler to this object by name, and the
 * title is then set in code. A caller sets the text and an optional result callback, then shows
 * the box. OK starts the hide, and the result callback follows from the did-hide callback.
 */
#include "dialogs/PopupDialog.hpp"

#include "dialogs/DialogBase.hpp"
#include "managers/GSoundMusic.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Button.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/FadeTo.hpp>
#include <engine/LayerColor.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Text.hpp>

#include <memory>

PopupDialog* PopupDialog::dialog() {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  library->registerNodeLoader("Button", zo::UiButtonLoader::loader());
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader());
  library->registerNodeLoader("ZOButton", zo::UiButtonLoader::loader());
  library->registerNodeLoader("Text", zo::UiTextLoader::loader());
  // Registering this class under its own scene name lets the reader create a PopupDialog as the
  // root; for any other root the cast below gives null.
  library->registerNodeLoader("PopupDialog", zo::GenericLoader<PopupDialog, zo::UiWidgetLoader>::loader());
  const auto reader = std::make_unique<engine::Reader>(library);
  return dynamic_cast<PopupDialog*>(reader->readNodeGraphFromFile(SceneFile));
}

PopupDialog* PopupDialog::create() { return engine::createDefault<PopupDialog>(); }

bool PopupDialog::init() {
  if (!Dialog::init()) return false;
  // Position and backdrop are worked out when the box is about to show, from the window size at
  // that moment: a 1280 by 720 window puts the box at (640, 360).
  addDialogWillShowCallback(
      [](zo::ui::Dialog* dialog) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        dialog->setPosition(engine::Vec2(window.width / 2, window.height / 2));
        auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
        layer->setName(DialogBase::DimmingLayerName);
        layer->runAction(engine::FadeTo::create(DialogBase::DimmingDuration, DialogBase::DimmingOpacity));
        if (engine::Node* container = dialog->getContainer()) container->addChild(layer, -1);
      },
      0);
  return true;
}

void PopupDialog::onEnter() { Dialog::onEnter(); }

void PopupDialog::onExit() { Dialog::onExit(); }

PopupDialog* PopupDialog::setContent(const std::string& text) {
  // Without a bound label the text is dropped, and the box is still returned, so a chained call
  // keeps working.
  if (contentLabel_) contentLabel_->setString(text);
  return this;
}

// Holds one callback: a later call replaces the earlier one, and an empty function means nothing
// runs after OK.
PopupDialog* PopupDialog::setResultCallBack(const std::function<void()>& callback) {
  resultCallBack_ = callback;
  return this;
}

void PopupDialog::onOkButtonPressed() {
  if (!isActive()) return;
  GSoundMusic::getInstance()->playEffect("button-click.wav", false);
  hide();
  if (resultCallBack_) {
    // The lambda owns a copy, so it does not read the member when it runs.
    const std::function<void()> callback = resultCallBack_;
    addDialogDidHideCallback([callback](zo::ui::Dialog*) { callback(); }, 0);
  }
}

void PopupDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // Replaces whatever title the scene file gave the button.
  if (okButton_) okButton_->setTitleText("OK");
}

bool PopupDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  // Names meant for another target are refused; for this one, the chain stops at the first member
  // that binds.
  if (target != this) return false;
  return SCENE_BIND(name, node, okButton_) || SCENE_BIND(name, node, contentLabel_);
}

engine::SEL_MenuHandler PopupDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<PopupDialog>(this, selector,
                                                 {{"PopupDialog::onOkButtonPressed", &PopupDialog::onOkButtonPressed}});
}
