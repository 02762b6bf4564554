#pragma once

// Rotations (degrees) and uniform scales carried along a node's parent chain.

namespace engine {
class Node;
}

/// rotation plus the rotations of the node and of every ancestor up to the root.
float convertToWorldRotation(const engine::Node* node, float rotation);
/// rotation minus those rotations.
float convertToNodeRotation(const engine::Node* node, float rotation);
/// rotation plus the rotations of the node and its ancestors below `ancestor` (not its own).
float convertToAncestorRotation(const engine::Node* node, const engine::Node* ancestor, float rotation);
float convertToWorldScale(const engine::Node* node, float scale);
float convertToNodeScale(const engine::Node* node, float scale);
float convertToAncestorScale(const engine::Node* node, const engine::Node* ancestor, float scale);
