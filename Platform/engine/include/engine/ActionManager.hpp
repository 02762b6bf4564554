#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

class Action;
class Node;

/// Runs the actions of every node, once per frame (before per-frame updates).
///
/// Targets are stepped in the order in which they got their first running action, each
/// target's actions in the order they were run. An action added in frame k is first stepped in
/// frame k + 1. While an action steps, it and its target are retained, so the step may stop
/// the action, remove the node or release anything else. Paused targets are skipped.
class ActionManager : public Ref {
 public:
  ActionManager();
  ~ActionManager() override;

  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(const Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  void update(float dt);

 private:
  struct Entry {
    Node* target = nullptr;
    std::vector<Action*> actions;  // retained
    std::vector<std::uint64_t> addedPass;
    bool paused = false;
  };

  Entry* find(const Node* target) const;
  void removeAt(Entry* entry, std::size_t index);
  void dropIfEmpty(const Node* target);

  std::vector<Entry*> order_;
  std::unordered_map<const Node*, Entry*> entries_;
  std::uint64_t pass_ = 0;
  int stepping_ = 0;
};

}  // namespace engine
