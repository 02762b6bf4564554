/*
 * Holds objects whose release is put off until clear(), which releases each once for every time it
 * was added.
 */
#include <engine/AutoreleasePool.hpp>

#include <algorithm>

#include <engine/Ref.hpp>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
  static AutoreleasePool* pool = new AutoreleasePool();  // never destroyed
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
  std::vector<Ref*> draining;
  // Swapped out first: a release may add objects to the pool, and these wait for the next clear()
  // instead of disturbing the loop.
  draining.swap(objects_);
  for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
