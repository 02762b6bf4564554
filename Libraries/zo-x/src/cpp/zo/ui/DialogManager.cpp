/*
 * Serialises showing and hiding of stacked dialogs. Each public push or pop becomes a queued
 * command, and the first one that fits the current stack locks the manager and starts its
 * transitions. The completion at the end of those transitions notifies the dialog, unlocks and
 * tries the queue again, so control passes from one command to the next through the engine's
 * actions. Callbacks may queue requests, reset the manager or destroy it at several points, which
 * is why state is checked again after them.
 */
#include <zo/ui/Dialog.hpp>
#include <zo/ui/DialogComponent.hpp>
#include <zo/ui/DialogManager.hpp>
#include <zo/ui/NodeUtils.hpp>
#include <zo/ui/Sequence.hpp>

#include <zo/core/Logger.hpp>

#include <stdexcept>

#include <engine/Log.hpp>
#include <engine/Node.hpp>
#include <engine/TargetedAction.hpp>

namespace zo::ui {
namespace {

void* address(const void* p) { return const_cast<void*>(p); }

}  // namespace

// The char behind alive_ is never read. The manager is its only owner, so weak copies expire when
// the manager is destroyed.
DialogManager::DialogManager(engine::Node* node)
    : node_(node), logger_(core::Logger::getSystemLogger()), alive_(std::make_shared<char>(0)) {}

DialogManager::~DialogManager() = default;

void DialogManager::pushDialog(Dialog* dialog) { pushDialog(dialog, Dialog::TopLevel); }

void DialogManager::pushDialog(Dialog* dialog, std::size_t level) {
  request(DialogCommandType::Push, dialog, level, __PRETTY_FUNCTION__);
}

void DialogManager::popDialog(Dialog* dialog) {
  request(DialogCommandType::Pop, dialog, dialog ? dialog->getDialogLevel() : 0, __PRETTY_FUNCTION__);
}

// On an empty stack the top dialog is null, and request drops it.
void DialogManager::popDialog() { popDialog(getTopDialog()); }

void DialogManager::request(DialogCommandType type, Dialog* dialog, std::size_t level, const char* operation) {
  ENGINE_ASSERT(dialog != nullptr, "a dialog");
  // A request for no dialog (a pop of an empty stack included) is dropped.
  if (!dialog) return;
  ENGINE_ASSERT(dialog->getContainer() != nullptr, "a dialog with a container");
  logger_.debug("%s: scene = %p dialog = %p level = %zu", operation, address(node_), address(dialog), level);
  pushCommand(DialogCommand{type, dialog, level, DialogGuard(dialog)});
  // Tried at once, so on an unlocked manager the will-show or will-hide callbacks can run before
  // the caller's request returns.
  processCommandQueue();
}

bool DialogManager::pushCommand(const DialogCommand& command) {
  for (const DialogCommand& queued : queue_) {
    // The level is not compared: a second push of the same dialog at another level is dropped and
    // the queued level stands.
    if (queued.type == command.type && queued.dialog == command.dialog) return false;
  }
  queue_.push_back(command);
  return true;
}

bool DialogManager::processCommandQueue() {
  if (isLocked()) return false;
  const std::uint64_t generation = generation_;
  // Will-show and will-hide callbacks run inside processCommand and may queue more requests
  // (list iterators stay valid) or reset the manager (the generation changes).
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (processCommand(*it)) {
      // After a reset the queue has been cleared and the iterator is dead, so it is erased only if
      // the generation is unchanged.
      if (generation == generation_) queue_.erase(it);
      // One command per call: it has locked the manager, and its completion calls this method
      // again for the next.
      return true;
    }
    if (generation != generation_) return false;
  }
  return false;
}

bool DialogManager::processCommand(const DialogCommand& command) {
  switch (command.type) {
    case DialogCommandType::Push: return processPushCommand(command.dialog, command.level);
    case DialogCommandType::Pop: return processPopCommand(command.dialog, command.level);
  }
  ENGINE_ASSERT(false, "a push or a pop");
  return false;
}

bool DialogManager::processPushCommand(Dialog* dialog, std::size_t level) {
  // With level_ = 2, a push at TopLevel or 3 runs, while one at 4 stays queued until another push
  // has raised level_ to 3.
  if (level != Dialog::TopLevel && level != level_ + 1) return false;
  pushDialogImmediately(dialog, level);
  return true;
}

bool DialogManager::processPopCommand(Dialog* dialog, std::size_t level) {
  // The level was read when the pop was requested. With A at level 1 under B at level 2, a pop of
  // A is refused while level_ is 2 and runs once B has been popped.
  if (level != Dialog::TopLevel && level != level_) return false;
  if (dialog != getTopDialog()) return false;
  popDialogImmediately(dialog);
  return true;
}

Dialog* DialogManager::getDialog(std::size_t level) const {
  // An empty stack gives null for any level; only a non-empty one throws for a level out of range.
  if (stack_.empty()) return nullptr;
  if (level == Dialog::TopLevel) return stack_.back().getDialog();
  const bool inRange = level >= 1 && level <= level_;
  ENGINE_ASSERT(inRange, "a level on the stack");
  if (!inRange) throw std::out_of_range("zo::ui::DialogManager::getDialog: no dialog at that level");
  // Levels count from 1, so level 1 is stack_[0].
  return stack_[level - 1].getDialog();
}

Dialog* DialogManager::getTopDialog() const { return getDialog(Dialog::TopLevel); }

engine::Node* DialogManager::getRunningNode() const { return stack_.empty() ? node_ : stack_.back().getContainer(); }

void DialogManager::lock(const Dialog* dialog) {
  ENGINE_ASSERT(!isLocked(), "lock of an unlocked manager");
  lockingDialog_ = dialog;
  logger_.debug("%s: scene = %p dialog = %p level = %zu", __PRETTY_FUNCTION__, address(node_), address(dialog),
                dialog ? dialog->getDialogLevel() : 0);
}

void DialogManager::unlock(const Dialog* dialog) {
  ENGINE_ASSERT(lockingDialog_ == dialog, "unlock by the locking dialog");
  lockingDialog_ = nullptr;
  logger_.debug("%s: scene = %p dialog = %p level = %zu", __PRETTY_FUNCTION__, address(node_), address(dialog),
                dialog ? dialog->getDialogLevel() : 0);
}

void DialogManager::walk(engine::Node* parent, Dialog* dialog, bool pause) {
  doRecursively(parent, [dialog, pause](engine::Node* node) {
    // dynamic_cast gives null for a missing component as well as for another type under that name,
    // and the node is then paused or resumed itself.
    if (auto* component = dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName))) {
      pause ? component->pause(dialog) : component->resume(dialog);
    } else {
      pause ? node->pause() : node->resume();
    }
  });
}

void DialogManager::runTransitions(Dialog* dialog, const std::vector<engine::FiniteTimeAction*>& transitions,
                                   std::function<void()> done) {
  Sequence* sequence = Sequence::create();
  for (engine::FiniteTimeAction* transition : transitions)
    sequence->then(engine::TargetedAction::create(dialog, transition));
  sequence->then(std::move(done));
  engine::Node* inner = dialog->getInnerNode();
  // Drops any earlier sequence still on the inner node, together with its completion.
  inner->stopAllActions();
  inner->runAction(sequence);
}

void DialogManager::pushDialogImmediately(Dialog* dialog, std::size_t level) {
  logger_.debug("%s: scene = %p dialog = %p level = %zu", __PRETTY_FUNCTION__, address(node_), address(dialog), level);
  lock(dialog);
  dialog->onDialogWillShow();
  // Read after the will-show callbacks but before the dialog is stacked; once stacked, its own
  // container would be returned here.
  engine::Node* parent = getRunningNode();
  // The walk comes before addChild, or it would pause the new dialog along with the nodes it
  // covers.
  walk(parent, dialog, true);
  ++level_;
  dialog->level_ = level_;
  stack_.emplace_back(dialog);
  if (parent && dialog->getContainer()) parent->addChild(dialog->getContainer(), Dialog::ContainerLocalZOrder);

  std::weak_ptr<char> alive = alive_;
  // Copies of a std::function copy its captures, so the flag is shared through a pointer to let
  // all copies agree that the unlock has been done.
  auto once = std::make_shared<bool>(false);
  runTransitions(dialog, dialog->getShowingTransitions(), [this, alive, once, dialog] {
    if (alive.expired()) return;
    dialog->onDialogDidShow();
    // The did-show callbacks may have destroyed the manager, so the token is checked again before
    // any member is touched.
    if (alive.expired() || *once) return;
    *once = true;
    // Unlocking must come first, because processCommandQueue returns at once while the manager is
    // locked.
    unlock(dialog);
    processCommandQueue();
  });
}

void DialogManager::popDialogImmediately(Dialog* dialog) {
  ENGINE_ASSERT(dialog == getTopDialog(), "a pop of the top dialog");
  logger_.debug("%s: scene = %p dialog = %p level = %zu", __PRETTY_FUNCTION__, address(node_), address(dialog),
                dialog->getDialogLevel());
  lock(dialog);
  dialog->onDialogWillHide();

  std::weak_ptr<char> alive = alive_;
  auto once = std::make_shared<bool>(false);
  runTransitions(dialog, dialog->getHidingTransitions(), [this, alive, once, dialog] {
    if (alive.expired()) return;
    // The container goes first (the dialog's exit handling runs), then what it covered resumes.
    engine::Node* container = dialog->getContainer();
    engine::Node* formerParent = container ? container->getParent() : nullptr;
    // Removing the container and popping its guard may drop the container's last reference, and
    // with it the dialog's; this retain keeps the dialog alive through did-hide.
    dialog->retain();
    if (container) container->removeFromParent();
    // A reset during the transitions leaves the stack empty and level_ at 0; without this check
    // the unsigned level_ would wrap around.
    if (!stack_.empty() && stack_.back().getDialog() == dialog) {
      stack_.pop_back();
      --level_;
    }
    engine::Node* parent = getRunningNode();
    ENGINE_ASSERT(formerParent == parent, "the container was under the dialog below it or the scene");
    // Resumes only what this dialog covered. With B over A over the scene, popping B resumes A's
    // container, while the scene's other nodes stay paused until A goes.
    walk(parent, dialog, false);
    dialog->onDialogDidHide();
    if (!alive.expired() && !*once) {
      *once = true;
      unlock(dialog);
      processCommandQueue();
    }
    dialog->release();
  });
}

void DialogManager::reset() {
  // Raised before the queue is cleared, so that a processCommandQueue call further up the stack
  // sees the change and stops using its iterator.
  ++generation_;
  level_ = 0;
  node_ = nullptr;
  lockingDialog_ = nullptr;
  queue_.clear();
  stack_.clear();
}

}  // namespace zo::ui
