#pragma once

#include <new>
#include <utility>

namespace engine {

/// The shape of every `create()`: allocate without throwing, initialise, and hand the first
/// reference to the autorelease pool; null when allocation or initialisation fails.
template <typename T, typename Init>
T* createWithInit(Init&& initialise) {
  T* object = new (std::nothrow) T();
  if (object && std::forward<Init>(initialise)(object)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

template <typename T>
T* createDefault() {
  return createWithInit<T>([](T* object) { return object->init(); });
}

}  // namespace engine
