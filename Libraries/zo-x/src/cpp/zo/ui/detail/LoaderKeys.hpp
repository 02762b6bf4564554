#pragma once

#include <cstring>

#include <engine/Log.hpp>

// Helpers the library's scene-file loaders share.

namespace zo::detail {

inline bool isKey(const char* key, const char* name) { return std::strcmp(key, name) == 0; }

/// The node as the class a key needs; null, after an assertion line, when it is another class
/// (the key then goes on to the base loader).
template <typename T, typename Node>
T* nodeAs(Node* node) {
  auto* typed = dynamic_cast<T*>(node);
  ENGINE_ASSERT(typed != nullptr, "a loader key reached a node of another class");
  return typed;
}

}  // namespace zo::detail
