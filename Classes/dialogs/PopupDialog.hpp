#pragma once

#include <zo/ui/Dialog.hpp>

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The game's message box: one text and an OK button, read from the scene file "PopupDialog".
/// No transitions; a black layer fades in behind it and goes with its container. OK acts only
/// while the box is active (a second tap during the hide does nothing); the result callback runs
/// once the box has left the screen. Every message is a new box.
class PopupDialog : public zo::ui::Dialog,
                    public engine::NodeLoaderListener,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver {
 public:
  static constexpr const char* TAG = "PopupDialog";
  static constexpr const char* SceneFile = "PopupDialog";

  /// A new unshown box from the scene file; null when its root is not a popup dialog.
  static PopupDialog* dialog();
  static PopupDialog* create();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// Sets the text; returns the box, for chaining into `show`.
  PopupDialog* setContent(const std::string& text);
  PopupDialog* setResultCallBack(const std::function<void()>& callback);
  void onOkButtonPressed();

  engine::Text* getContentLabel() const { return contentLabel_; }
  engine::Button* getOkButton() const { return okButton_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

 private:
  std::function<void()> resultCallBack_;
  engine::Text* contentLabel_ = nullptr;
  engine::Button* okButton_ = nullptr;
};
