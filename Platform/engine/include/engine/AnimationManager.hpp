#pragma once

#include <map>
#include <string>
#include <utility>

#include <engine/Ref.hpp>
#include <engine/Size.hpp>
#include <engine/Value.hpp>

namespace engine {

class Node;

/// Per reading: the root node, the root container size, and the base values of animated
/// properties (no timelines are played).
class AnimationManager : public Ref {
 public:
  AnimationManager() = default;
  ~AnimationManager() override;

  const Size& getRootContainerSize() const { return rootContainerSize_; }
  void setRootContainerSize(const Size& size) { rootContainerSize_ = size; }
  /// The node's content size, or the root container size for none.
  Size getContainerSize(Node* node) const;
  Node* getRootNode() const { return rootNode_; }
  void setRootNode(Node* node) { rootNode_ = node; }

  void setBaseValue(const Value& value, Node* node, const std::string& propertyName);
  /// An object value (a sprite frame); retained.
  void setBaseValue(Ref* object, Node* node, const std::string& propertyName);
  Value getBaseValue(Node* node, const std::string& propertyName) const;
  Ref* getObject(Node* node, const std::string& propertyName) const;

 private:
  Size rootContainerSize_;
  Node* rootNode_ = nullptr;
  std::map<std::pair<Node*, std::string>, Value> values_;
  std::map<std::pair<Node*, std::string>, Ref*> objects_;
};

}  // namespace engine
