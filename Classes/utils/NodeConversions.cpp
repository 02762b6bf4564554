/*
 * Carries rotations and uniform scales between a node's space and that of the root or an ancestor.
 * Every conversion is one fold up the parent chain, adding rotations or multiplying scales; the
 * inverse ones fold from 0 or 1 and then subtract or divide.
 */
#include "utils/NodeConversions.hpp"

#include <engine/Node.hpp>

namespace {

// Folds `step` over the node and its ancestors, stopping below `stop` (null: up to the root).
template <class Step>
float alongChain(const engine::Node* node, const engine::Node* stop, float value, Step step) {
  // A null node, or one equal to `stop`, gives `value` back unchanged; a `stop` that is not on the
  // chain lets the walk run to the root.
  for (const engine::Node* n = node; n != nullptr && n != stop; n = n->getParent()) value = step(value, n);
  return value;
}

float addRotation(float value, const engine::Node* n) { return value + n->getRotation(); }
float multiplyScale(float value, const engine::Node* n) { return value * n->getScale(); }

}  // namespace

float convertToWorldRotation(const engine::Node* node, float rotation) {
  return alongChain(node, nullptr, rotation, addRotation);
}

float convertToNodeRotation(const engine::Node* node, float rotation) {
  // With rotations 30 and 15 on the chain, 90 becomes 90 - 45 = 45.
  return rotation - alongChain(node, nullptr, 0.0f, addRotation);
}

float convertToAncestorRotation(const engine::Node* node, const engine::Node* ancestor, float rotation) {
  return alongChain(node, ancestor, rotation, addRotation);
}

float convertToWorldScale(const engine::Node* node, float scale) {
  return alongChain(node, nullptr, scale, multiplyScale);
}

float convertToNodeScale(const engine::Node* node, float scale) {
  return scale / alongChain(node, nullptr, 1.0f, multiplyScale);
}

float convertToAncestorScale(const engine::Node* node, const engine::Node* ancestor, float scale) {
  return alongChain(node, ancestor, scale, multiplyScale);
}
