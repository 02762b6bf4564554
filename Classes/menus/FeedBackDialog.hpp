#pragma once

#include <zo/ui/Dialog.hpp>

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/EditBoxDelegate.hpp>
#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

#include <functional>

namespace engine {
class Button;
class EditBox;
class Text;
}  // namespace engine

/// After the rate dialog: mode 0 is the feedback form (a text box and a send button that mails
/// the text to the maker), any other mode the thank-you view, which the form turns into once
/// sent. Shown without transitions, scaled to fit the window over a faint black layer. The
/// player's text is never logged.
class FeedBackDialog : public zo::ui::Dialog,
                       public engine::NodeLoaderListener,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public engine::EditBoxDelegate {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "FeedbackDialog";
  static constexpr const char* FeedbackSubject = "PairoClassic";
  static constexpr float EditBoxShare = 0.8f;
  static constexpr int BackdropOpacity = 100;

  static FeedBackDialog* dialog(const int& mode);
  static FeedBackDialog* create(const int& mode);
  bool initWithParams(const int& mode);
  void setCallback(const std::function<void()>& callback) { callback_ = callback; }

  void onEnter() override;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxReturn(engine::EditBox* box) override;

  void onSendButtonPressed();
  void onCloseButtonPressed();
  void createEditbox();
  void thankUI();

  int getMode() const { return mode_; }
  engine::EditBox* getEditBox() const { return editBox_; }

 private:
  void fitToWindow();

  engine::Button* topCloseButton_ = nullptr;
  engine::Button* bottomCloseButton_ = nullptr;
  engine::Button* leftCloseButton_ = nullptr;
  engine::Button* rightCloseButton_ = nullptr;
  engine::Button* sendButton_ = nullptr;
  engine::Button* okButton_ = nullptr;
  engine::Text* lblThank_ = nullptr;
  engine::Text* placeHolderText_ = nullptr;
  engine::EditBox* editBox_ = nullptr;
  engine::Node* editboxContainer_ = nullptr;
  std::function<void()> callback_;
  int mode_ = 0;
};
