#include <zo/ui/NodeUtils.hpp>

#include <algorithm>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/Node.hpp>

namespace zo {

void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& f) {
  if (!node) return;
  // By index over the live list: `f` may not remove children, but it must not break the walk
  // when it does.
  const auto& children = node->getChildren();
  for (std::size_t i = 0; i < children.size(); ++i) doRecursively(children[i], f);
  f(node);
}

void pauseAll(engine::Node* node) {
  doRecursively(node, [](engine::Node* n) { n->pause(); });
}

void resumeAll(engine::Node* node) {
  doRecursively(node, [](engine::Node* n) { n->resume(); });
}

engine::Rect getCascadeContentSize(engine::Node* node, int depth) {
  if (!node) return engine::Rect::ZERO;
  const engine::Size& size = node->getContentSize();
  engine::Rect box(0, 0, size.width, size.height);
  if (depth <= 0) return box;
  for (engine::Node* child : node->getChildren()) {
    const engine::Rect inner = child->getNodeToParentTransform().applyToRect(getCascadeContentSize(child, depth - 1));
    const float minX = std::min(box.getMinX(), inner.getMinX());
    const float minY = std::min(box.getMinY(), inner.getMinY());
    const float maxX = std::max(box.getMaxX(), inner.getMaxX());
    const float maxY = std::max(box.getMaxY(), inner.getMaxY());
    box = engine::Rect(minX, minY, maxX - minX, maxY - minY);
  }
  return box;
}

bool isActuallyVisible(const engine::Node* node) {
  if (!node || !node->isRunning()) return false;
  return node->isVisibleInTree();
}

void ListenerRemover::operator()(engine::EventListener* listener) const {
  if (listener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

}  // namespace zo
