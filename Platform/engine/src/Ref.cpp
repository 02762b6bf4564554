/*
 * Keeps a manual reference count: retain adds one, release takes one and deletes the object at
 * zero, and autorelease leaves the count alone and hands the object to the current pool.
 */
#include <engine/Ref.hpp>

#include <engine/AutoreleasePool.hpp>
#include <engine/Log.hpp>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  ENGINE_ASSERT(referenceCount_ > 0, "retain of a released object");
  ++referenceCount_;
}

void Ref::release() {
  ENGINE_ASSERT(referenceCount_ > 0, "release of a released object");
  if (referenceCount_ == 0) return;
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

}  // namespace engine
