/*
 * Keeps the running actions of each target node and steps them once per update(). An Entry per
 * target sits both in a map, for lookup, and in a list that fixes the stepping order; it lives
 * only while it has actions, so removals end in dropIfEmpty(). Actions are retained here, but
 * targets are plain pointers outside update(), so a node's actions must be removed before it is
 * destroyed. A step may add, remove or pause actions, so update() works on snapshots and looks the
 * entry up again before each step.
 */
#include <engine/ActionManager.hpp>

#include <algorithm>
#include <exception>

#include <engine/Action.hpp>
#include <engine/Director.hpp>
#include <engine/Guarded.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = entries_.find(target);
  return it == entries_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  ENGINE_ASSERT(action != nullptr && target != nullptr, "an action and a target");
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    entry = new Entry();
    entry->target = target;
    // The paused argument counts only for a target without an entry; later additions follow the
    // state the entry already has.
    entry->paused = paused;
    entries_[target] = entry;
    order_.push_back(entry);
  }
  const bool running = std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end();
  ENGINE_ASSERT(!running, "the action already runs on this target");
  if (running) return;
  action->retain();
  entry->actions.push_back(action);
  // Stamped with the frame being run (or the last one, between frames): steps from the next.
  entry->addedPass.push_back(Director::getInstance()->getTotalFrames());
  action->startWithTarget(target);
}

// The two vectors run parallel by index and must be erased together. The release comes last
// because it may destroy the action.
void ActionManager::removeAt(Entry* entry, std::size_t index) {
  Action* action = entry->actions[index];
  entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(index));
  entry->addedPass.erase(entry->addedPass.begin() + static_cast<std::ptrdiff_t>(index));
  action->release();
}

void ActionManager::dropIfEmpty(const Node* target) {
  Entry* entry = find(target);
  if (!entry || !entry->actions.empty()) return;
  entries_.erase(target);
  order_.erase(std::remove(order_.begin(), order_.end(), entry), order_.end());
  delete entry;
}

void ActionManager::removeAllActions() {
  while (!order_.empty()) removeAllActionsFromTarget(order_.front()->target);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  std::vector<Action*> actions;
  // The list is taken out and the entry dropped before any release, so destructors run by a
  // release find no half-emptied entry. The actions are not sent stop().
  actions.swap(entry->actions);
  entry->addedPass.clear();
  dropIfEmpty(target);
  for (Action* a : actions) a->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (Entry* entry : order_) {
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) continue;
    const Node* target = entry->target;
    removeAt(entry, static_cast<std::size_t>(it - entry->actions.begin()));
    dropIfEmpty(target);
    // Returning at once matters: dropIfEmpty() may just have erased from order_, which this loop
    // walks.
    return;
  }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i]->getTag() == tag) {
      removeAt(entry, i);
      dropIfEmpty(target);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // Runs backwards so that an erase does not shift the actions still to be visited.
  for (std::size_t i = entry->actions.size(); i-- > 0;) {
    if (entry->actions[i]->getTag() == tag) removeAt(entry, i);
  }
  dropIfEmpty(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Entry* entry = find(target);
  if (!entry) return nullptr;
  for (Action* a : entry->actions) {
    if (a->getTag() == tag) return a;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* entry = find(target);
  return entry ? entry->actions.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  std::size_t n = 0;
  for (Entry* e : order_) n += e->actions.size();
  return n;
}

void ActionManager::pauseTarget(const Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
  ++pass_;
  const std::uint64_t pass = Director::getInstance()->getTotalFrames();
  std::vector<Node*> targets;
  targets.reserve(order_.size());
  // Steps may create or delete entries, so the loop walks a copy. A copied pointer serves only as
  // a lookup key until its entry is found.
  for (Entry* e : order_) targets.push_back(e->target);

  std::vector<Action*> actions;
  for (Node* target : targets) {
    Entry* entry = find(target);
    if (!entry || entry->paused) continue;
    // Held for its whole turn, since a step such as RemoveSelf may drop the last other reference
    // to the node.
    target->retain();
    actions.clear();
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
      // In frame 7 an action stamped 6 is taken, while one stamped 7 waits.
      if (entry->addedPass[i] >= pass) continue;
      // Keeps the copied pointer valid even when an earlier step removes this action; the matching
      // release follows its turn.
      entry->actions[i]->retain();
      actions.push_back(entry->actions[i]);
    }
    for (Action* action : actions) {
      entry = find(target);
      // Stopped, paused or removed by an earlier step of this frame.
      if (entry && !entry->paused &&
          std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        const bool stepped = guarded(
            [&] {
              action->step(dt);
              if (action->isDone()) {
                action->stop();
                removeAction(action);
              }
            },
            [](const char* error) {
              logWithPriority(LogPriority::Error, kLogTag, "ActionManager: an action threw: %s", error);
            });
        // An action that threw is dropped, so it does not fail again every frame, and the
        // remaining actions still get their step.
        if (!stepped) removeAction(action);
      }
      action->release();
    }
    target->release();
  }
}

}  // namespace engine
