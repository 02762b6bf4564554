/*
 * Stores base values and reference-counted objects for animated properties in two maps keyed by
 * node and property name; a lookup that misses yields a default Value or null.
 */
#include <engine/AnimationManager.hpp>

#include <engine/Node.hpp>

namespace engine {

AnimationManager::~AnimationManager() {
  for (auto& [key, object] : objects_) object->release();
}

Size AnimationManager::getContainerSize(Node* node) const { return node ? node->getContentSize() : rootContainerSize_; }

void AnimationManager::setBaseValue(const Value& value, Node* node, const std::string& propertyName) {
  values_[{node, propertyName}] = value;
}

void AnimationManager::setBaseValue(Ref* object, Node* node, const std::string& propertyName) {
  if (object) object->retain();
  // The new object is retained before the old one is released, so storing the same object again
  // cannot drop its last reference.
  auto& slot = objects_[{node, propertyName}];
  if (slot) slot->release();
  slot = object;
}

Value AnimationManager::getBaseValue(Node* node, const std::string& propertyName) const {
  auto it = values_.find({node, propertyName});
  return it == values_.end() ? Value() : it->second;
}

Ref* AnimationManager::getObject(Node* node, const std::string& propertyName) const {
  auto it = objects_.find({node, propertyName});
  return it == objects_.end() ? nullptr : it->second;
}

}  // namespace engine
