#pragma once

#include <engine/NodeLoader.hpp>

namespace engine {

/// A loader whose nodes are T::create(); Base holds the property handling.
template <typename T, typename Base = NodeLoader>
class NodeLoaderFor : public Base {
 public:
  Node* createNode(Node*, Reader*) override { return T::create(); }
};

}  // namespace engine
