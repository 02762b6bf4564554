/*
 * Creates an autoreleased component, or returns null when allocation or init() fails.
 */
#include <engine/Component.hpp>

#include <new>

namespace engine {

Component* Component::create() {
  auto* c = new (std::nothrow) Component();
  if (c && c->init()) {
    c->autorelease();
    return c;
  }
  delete c;
  return nullptr;
}

}  // namespace engine
