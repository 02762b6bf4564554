#pragma once

#include <zo/ui/GenericLoader.hpp>

/// The scene-file loader of a node class T: a `zo::GenericLoader` over the loader T is read with
/// (`T::Loader`), whose factory calls T::create with copies of the arguments.
template <typename T>
struct SceneNodeLoader {
  template <typename... Args>
  static zo::GenericLoader<T, typename T::Loader>* loader(Args... args) {
    return zo::GenericLoader<T, typename T::Loader>::loader(args...);
  }
};
