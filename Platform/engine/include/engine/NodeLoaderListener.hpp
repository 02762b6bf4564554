#pragma once

namespace engine {

class Node;
class NodeLoader;

/// Told when a node and its whole subtree have been read.
class NodeLoaderListener {
 public:
  virtual ~NodeLoaderListener() = default;
  virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace engine
