#pragma once

#include <functional>
#include <new>
#include <utility>

#include <engine/LayerLoader.hpp>

namespace zo {

/// A scene-file loader whose nodes come from a factory, with the property handling of `Base`
/// (the engine's layer loader by default, for screens). An empty factory makes node creation
/// throw std::bad_function_call (the reader releases what it built so far).
template <typename T, typename Base = engine::LayerLoader>
class GenericLoader : public Base {
 public:
  using Factory = std::function<T*()>;

  /// Autoreleased; null when it cannot be allocated.
  static GenericLoader* create(const Factory& factory) {
    auto* loader = new (std::nothrow) GenericLoader();
    if (!loader) return nullptr;
    loader->factory_ = factory;
    loader->autorelease();
    return loader;
  }

  /// `create` with a factory that calls T::create(args...) with copies of the arguments.
  template <typename... Args>
  static GenericLoader* loader(Args... args) {
    return create([args...]() { return T::create(args...); });
  }

  engine::Node* createNode(engine::Node*, engine::Reader*) override { return factory_(); }

 private:
  Factory factory_;
};

}  // namespace zo
