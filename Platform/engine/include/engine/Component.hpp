#pragma once

#include <string>

#include <engine/Ref.hpp>

namespace engine {

class Node;

/// Behaviour attached to a node by name. The owner calls onAdd / onRemove when the component is
/// attached or detached (also when the owner is destroyed), and onEnter / onExit with its own.
class Component : public Ref {
 public:
  static Component* create();
  virtual bool init() { return true; }

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  Node* getOwner() const { return owner_; }
  void setOwner(Node* owner) { owner_ = owner; }

  virtual void onAdd() {}
  virtual void onRemove() {}
  virtual void onEnter() {}
  virtual void onExit() {}

 protected:
  Component() = default;

 private:
  std::string name_;
  Node* owner_ = nullptr;
};

}  // namespace engine
