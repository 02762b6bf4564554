#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <zo/ui/DialogCommand.hpp>
#include <zo/ui/DialogGuard.hpp>
#include <zo/ui/IDialogManager.hpp>

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace zo::core {
class Logger;
}

namespace zo::ui {

/// The dialog manager of one node (a scene).
///
/// Requests become commands in a queue, carried out one at a time: while a dialog's will-show
/// or will-hide callbacks and its transitions run, the manager is locked and later commands
/// wait. A push runs when its level is TopLevel or the current level + 1; a pop when its level is
/// TopLevel or the current level and its dialog is on top; a command that cannot run stays
/// queued and is tried again after each finished one. A duplicate of a queued command (same
/// type, same dialog) is dropped, and so is a request for a null dialog.
///
/// A push runs the will-show callbacks, pauses every node under the new dialog's parent (the top
/// dialog's container, or the manager's node) except nodes carrying a DialogComponent, which
/// are told instead, adds the container there at Dialog::ContainerLocalZOrder and runs the
/// showing transitions on the dialog's inner node; did-show follows when the engine has stepped
/// them, never inside the request. A pop runs will-hide and the hiding transitions, removes the
/// container, resumes the same walk under the new top and then runs did-hide.
class DialogManager : public IDialogManager {
 public:
  explicit DialogManager(engine::Node* node);
  ~DialogManager() override;
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;

  void pushDialog(Dialog* dialog) override;
  void pushDialog(Dialog* dialog, std::size_t level) override;
  void popDialog(Dialog* dialog) override;
  void popDialog() override;
  Dialog* getDialog(std::size_t level) const override;
  Dialog* getTopDialog() const override;
  std::size_t getLevel() const override { return level_; }

  /// The top dialog's container, or the manager's node when no dialog is stacked.
  engine::Node* getRunningNode() const;
  bool isLocked() const { return lockingDialog_ != nullptr; }
  void lock(const Dialog* dialog);
  void unlock(const Dialog* dialog);
  /// Carries out the oldest command that can run; false when locked or none can.
  bool processCommandQueue();
  bool processCommand(const DialogCommand& command);
  bool processPushCommand(Dialog* dialog, std::size_t level);
  bool processPopCommand(Dialog* dialog, std::size_t level);
  /// False (and nothing queued) when a command of the same type for the same dialog is queued.
  bool pushCommand(const DialogCommand& command);
  void pushDialogImmediately(Dialog* dialog, std::size_t level);
  void popDialogImmediately(Dialog* dialog);
  /// Forgets everything: level 0, no node, unlocked, queue and stack emptied (their references
  /// dropped). A reset manager is not used again.
  void reset();

  std::size_t getQueueSize() const { return queue_.size(); }
  engine::Node* getNode() const { return node_; }

 private:
  void request(DialogCommandType type, Dialog* dialog, std::size_t level, const char* operation);
  /// Pauses or resumes the subtree under `parent` for `dialog`.
  void walk(engine::Node* parent, Dialog* dialog, bool pause);
  /// A sequence of the dialog's transitions, each aimed at the dialog, then `done`.
  void runTransitions(Dialog* dialog, const std::vector<engine::FiniteTimeAction*>& transitions,
                      std::function<void()> done);

  std::size_t level_ = 0;
  engine::Node* node_;
  const Dialog* lockingDialog_ = nullptr;
  std::list<DialogCommand> queue_;
  std::vector<DialogGuard> stack_;
  core::Logger& logger_;
  /// Changes at every reset, so a queue walk interrupted by one stops.
  std::uint64_t generation_ = 0;
  /// Completions running on a dialog's inner node check it: they do nothing once the manager
  /// is gone.
  std::shared_ptr<char> alive_;
};

}  // namespace zo::ui
