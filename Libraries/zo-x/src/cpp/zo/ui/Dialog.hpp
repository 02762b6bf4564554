#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <engine/Widget.hpp>

namespace engine {
class FiniteTimeAction;
}

namespace zo::core {
class Logger;
}

namespace zo::ui {

class DialogManager;
class IDialogManager;

/// The base of every dialog: a widget shown at a level and hidden through the dialog manager of
/// the running scene, which runs its transitions and calls its four notifications.
///
/// States (active, locked): idle (false, false) -> `show` -> showing (false, true) -> did-show
/// -> shown (true, false) -> `hide` -> hide requested (true, true) -> will-hide -> hiding
/// (false, true) -> did-hide -> idle. `show` is accepted only when idle, `hide` only when shown;
/// other requests are refused with a warning and an assertion line and change nothing.
///
/// Its hit test always passes, so with touch enabled it takes every touch, and a click that ends
/// outside its content rectangle hides it (unless touches outside are ignored). The container
/// of a dialog is its parent; `show` gives a dialog without one a window-sized plain node.
class Dialog : public engine::Widget {
 public:
  using Callback = std::function<void(Dialog*)>;

  /// The level that means "on top of whatever is shown".
  static constexpr std::size_t TopLevel = 123456;
  /// The local z-order at which the manager adds a dialog's container to its parent.
  static constexpr int ContainerLocalZOrder = 123456;

  static Dialog* create();
  Dialog();
  ~Dialog() override;
  bool init() override;
  bool hitTest(const engine::Vec2& worldPoint) const override;
  void onEnter() override;
  void onExit() override;

  virtual void show(std::size_t level);
  virtual void hide();
  virtual engine::Node* getContainer();
  virtual const engine::Node* getContainer() const;
  virtual void setIgnoreTouchOutside(bool ignore);
  virtual void onClickedOutside();
  /// Called by the manager only.
  virtual void onDialogWillShow();
  virtual void onDialogDidShow();
  virtual void onDialogWillHide();
  virtual void onDialogDidHide();

  /// Each run sorts its list by ascending priority (stable) and then calls a snapshot of it, so
  /// a callback that adds one during a run sees it called from the next run on.
  Dialog* addDialogWillShowCallback(const Callback& callback, int priority);
  Dialog* addDialogDidShowCallback(const Callback& callback, int priority);
  Dialog* addDialogWillHideCallback(const Callback& callback, int priority);
  Dialog* addDialogDidHideCallback(const Callback& callback, int priority);
  /// Run on the dialog, in order, after will-show and after will-hide (null: assertion line).
  Dialog* addShowingTransition(engine::FiniteTimeAction* action);
  Dialog* addHidingTransition(engine::FiniteTimeAction* action);

  std::size_t getDialogLevel() const { return level_; }
  bool isActive() const { return active_; }
  bool isLocked() const { return locked_; }
  bool isIgnoreTouchOutside() const { return ignoreTouchOutside_; }
  const std::vector<engine::FiniteTimeAction*>& getShowingTransitions() const { return showingTransitions_; }
  const std::vector<engine::FiniteTimeAction*>& getHidingTransitions() const { return hidingTransitions_; }
  /// The invisible part on which the manager runs the transition sequences.
  engine::Node* getInnerNode() const { return innerNode_; }
  std::string getDescription() const override;

 protected:
  using CallbackList = std::vector<std::pair<Callback, int>>;

  void runCallbacks(CallbackList& list);
  /// The notifications' check: an error and an assertion line when not locked.
  void checkLocked(const char* operation);
  void onPressed();

  std::size_t level_ = 0;
  bool active_ = false;
  bool locked_ = false;
  bool ignoreTouchOutside_ = false;
  engine::Node* innerNode_ = nullptr;
  std::vector<engine::FiniteTimeAction*> showingTransitions_;
  std::vector<engine::FiniteTimeAction*> hidingTransitions_;
  CallbackList willShowCallbacks_;
  CallbackList didShowCallbacks_;
  CallbackList willHideCallbacks_;
  CallbackList didHideCallbacks_;
  core::Logger& logger_;
  /// The manager that took the last show, held until hide.
  std::shared_ptr<IDialogManager> manager_;

 private:
  friend class DialogManager;
};

}  // namespace zo::ui
