#pragma once

#include <functional>
#include <memory>

#include <engine/Rect.hpp>

namespace engine {
class EventListener;
class Node;
}  // namespace engine

// Walks and queries over the engine's scene graph.

namespace zo {

/// Applies `f` to every node of the subtree in post-order: each regular child's subtree in the
/// order of the child list, then the node. Protected children (a widget's own parts) are not
/// visited; a node that forwards its children to a part (the library button) is walked through
/// that part's list.
void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& f);
/// doRecursively with the node's own pause or resume.
void pauseAll(engine::Node* node);
void resumeAll(engine::Node* node);

/// The node's content box in its own coordinates, grown by its regular children's boxes down to
/// `depth` levels (each mapped through the child's node-to-parent transform).
engine::Rect getCascadeContentSize(engine::Node* node, int depth);

/// Whether the node is in the running scene with itself and every ancestor visible.
bool isActuallyVisible(const engine::Node* node);

/// Removes its listener from the engine's event dispatcher.
struct ListenerRemover {
  void operator()(engine::EventListener* listener) const;
};
template <typename Listener>
using UniqueListener = std::unique_ptr<Listener, ListenerRemover>;

/// An owner that removes `listener` from the event dispatcher when it is destroyed or reset.
template <typename Listener>
UniqueListener<Listener> make_unique_listener(Listener* listener) {
  return UniqueListener<Listener>(listener);
}

}  // namespace zo
