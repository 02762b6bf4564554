/*
 * Implements the dialog's side of a handshake with the dialog manager. show and hide check the
 * state flags, lock the dialog and hand a request to the manager, which later calls back through
 * the four notifications; those move the flags on and run the user callbacks. The dialog holds its
 * manager from an accepted show until hide. Transitions are only stored here, and the manager
 * plays them.
 */
#include <zo/ui/Dialog.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <zo/core/Logger.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/FiniteTimeAction.hpp>
#include <engine/Log.hpp>

namespace zo::ui {
namespace {

// Holds a reference for the length of a scope.
struct Hold {
  explicit Hold(engine::Ref* r) : ref(r) { ref->retain(); }
  ~Hold() { ref->release(); }
  // A copy would release a reference that it never retained.
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  engine::Ref* ref;
};

}  // namespace

Dialog* Dialog::create() { return engine::createDefault<Dialog>(); }

Dialog::Dialog() : logger_(core::Logger::getSystemLogger()) {}

// Balances the retain made for each added transition; an action added twice was retained twice and
// is released twice.
Dialog::~Dialog() {
  manager_.reset();
  for (auto* list : {&showingTransitions_, &hidingTransitions_}) {
    for (engine::FiniteTimeAction* action : *list) action->release();
  }
}

bool Dialog::init() {
  if (!Widget::init()) return false;
  innerNode_ = engine::Node::create();
  // The inner node draws nothing and only carries the manager's sequences, so stopping its actions
  // leaves actions run directly on the dialog alone.
  innerNode_->setVisible(false);
  addProtectedChild(innerNode_);
  addClickEventListener([this](engine::Ref*) { onPressed(); });
  return true;
}

bool Dialog::hitTest(const engine::Vec2&) const { return true; }

void Dialog::onEnter() { Widget::onEnter(); }

void Dialog::onExit() { Widget::onExit(); }

void Dialog::onPressed() {
  // The hit test accepts every point, so clicks beyond the dialog arrive here too and are sorted
  // out in the dialog's own coordinates. The edges count as inside: at 300 x 200, (300, 200) is
  // inside and (301, 50) is outside.
  const engine::Vec2 p = convertToNodeSpace(getTouchEndPosition());
  const engine::Size& size = getContentSize();
  if (p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height) return;
  onClickedOutside();
}

void Dialog::onClickedOutside() {
  // While the dialog is still showing, active_ is false and an outside click is ignored rather
  // than refused with a warning.
  if (active_ && !ignoreTouchOutside_) hide();
}

void Dialog::setIgnoreTouchOutside(bool ignore) { ignoreTouchOutside_ = ignore; }

engine::Node* Dialog::getContainer() { return getParent(); }

const engine::Node* Dialog::getContainer() const { return getParent(); }

void Dialog::show(std::size_t level) {
  if (active_) {
    logger_.warn("%s: attempted to show an active dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
    ENGINE_ASSERT(false, "show of an active dialog");
    return;
  }
  if (locked_) {
    logger_.warn("%s: attempted to show a locked dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
    ENGINE_ASSERT(false, "show of a locked dialog");
    return;
  }
  std::shared_ptr<IDialogManager> manager = LegacyDialogManager::getInstance();
  ENGINE_ASSERT(manager != nullptr, "a dialog is shown over a running scene");
  // Leaving before locked_ is set keeps the dialog idle, so a later show can still succeed.
  if (!manager) return;
  // Must precede pushDialog: an unlocked manager may carry out the push at once, and
  // onDialogWillShow expects the lock.
  locked_ = true;
  // The container has to exist before the push, because the command's DialogGuard retains it to
  // keep the dialog alive and the manager adds it to the scene.
  if (!getParent()) {
    engine::Node* container = engine::Node::create();
    container->setContentSize(engine::Director::getInstance()->getWinSize());
    container->addChild(this);
  }
  // This is the requested level; the manager replaces it with the real one when the push runs. A
  // show at TopLevel over two dialogs ends with level_ = 3, which the later pop then uses.
  level_ = level;
  ENGINE_ASSERT(manager_ == nullptr, "a shown dialog still holds its previous manager");
  manager_ = std::move(manager);
  manager_->pushDialog(this, level);
}

void Dialog::hide() {
  if (!active_) {
    logger_.warn("%s: attempted to hide an inactive dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
    ENGINE_ASSERT(false, "hide of an inactive dialog");
    return;
  }
  if (locked_) {
    logger_.warn("%s: attempted to hide a locked dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
    ENGINE_ASSERT(false, "hide of a locked dialog");
    return;
  }
  // Set before popDialog for the same reason as in show: will-hide may run inside that call.
  locked_ = true;
  ENGINE_ASSERT(manager_ != nullptr, "a shown dialog holds its manager");
  // The held manager is dropped; the local copy keeps it for the request.
  std::shared_ptr<IDialogManager> manager = std::move(manager_);
  manager_.reset();
  if (manager) manager->popDialog(this);
}

// Only reports. The notification that called it goes on and changes the flags either way.
void Dialog::checkLocked(const char* operation) {
  if (locked_) return;
  logger_.error("%s: expected to be locked: dialog = %p", operation, static_cast<void*>(this));
  ENGINE_ASSERT(false, "a notification of an unlocked dialog");
}

void Dialog::onDialogWillShow() {
  checkLocked(__PRETTY_FUNCTION__);
  logger_.debug("%s: dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
  runCallbacks(willShowCallbacks_);
}

void Dialog::onDialogDidShow() {
  checkLocked(__PRETTY_FUNCTION__);
  logger_.debug("%s: dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
  // Both flags change before the callbacks so that a did-show callback may call hide. The manager
  // is still locked at that point, so the pop waits in its queue until this notification has
  // returned.
  active_ = true;
  locked_ = false;
  runCallbacks(didShowCallbacks_);
}

void Dialog::onDialogWillHide() {
  checkLocked(__PRETTY_FUNCTION__);
  logger_.debug("%s: dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
  runCallbacks(willHideCallbacks_);
  // Cleared after the callbacks, so will-hide callbacks still see an active dialog. locked_ stays
  // set until did-hide.
  active_ = false;
}

void Dialog::onDialogDidHide() {
  checkLocked(__PRETTY_FUNCTION__);
  logger_.debug("%s: dialog = %p", __PRETTY_FUNCTION__, static_cast<void*>(this));
  // Unlocked before the callbacks so that a did-hide callback may show the dialog again; the
  // manager queues that push and tries it after its own unlock.
  locked_ = false;
  runCallbacks(didHideCallbacks_);
}

void Dialog::runCallbacks(CallbackList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // A callback may drop the last outside reference, or add and remove callbacks.
  Hold hold(this);
  // Iterating over the live list would break if a callback's emplace_back reallocated it.
  const CallbackList snapshot = list;
  for (const auto& entry : snapshot) {
    // An empty std::function is skipped, since calling it would throw std::bad_function_call.
    if (entry.first) entry.first(this);
  }
}

Dialog* Dialog::addDialogWillShowCallback(const Callback& callback, int priority) {
  willShowCallbacks_.emplace_back(callback, priority);
  return this;
}

Dialog* Dialog::addDialogDidShowCallback(const Callback& callback, int priority) {
  didShowCallbacks_.emplace_back(callback, priority);
  return this;
}

Dialog* Dialog::addDialogWillHideCallback(const Callback& callback, int priority) {
  willHideCallbacks_.emplace_back(callback, priority);
  return this;
}

Dialog* Dialog::addDialogDidHideCallback(const Callback& callback, int priority) {
  didHideCallbacks_.emplace_back(callback, priority);
  return this;
}

Dialog* Dialog::addShowingTransition(engine::FiniteTimeAction* action) {
  ENGINE_ASSERT(action != nullptr, "a transition");
  if (!action) return this;
  // Held until the destructor, so the same action object serves every later show.
  action->retain();
  showingTransitions_.push_back(action);
  return this;
}

Dialog* Dialog::addHidingTransition(engine::FiniteTimeAction* action) {
  ENGINE_ASSERT(action != nullptr, "a transition");
  if (!action) return this;
  action->retain();
  hidingTransitions_.push_back(action);
  return this;
}

std::string Dialog::getDescription() const { return "<zo::ui::Dialog | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace zo::ui
