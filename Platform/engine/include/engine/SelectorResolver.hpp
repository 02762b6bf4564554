#pragma once

#include <engine/BlockControlData.hpp>
#include <engine/BlockData.hpp>

namespace engine {

/// Implemented by scene-file owners that resolve handler names.
class SelectorResolver {
 public:
  virtual ~SelectorResolver() = default;
  virtual SEL_MenuHandler onResolveMenuItemSelector(Ref* target, const char* selectorName) = 0;
  virtual SEL_ControlHandler onResolveControlSelector(Ref* target, const char* selectorName) { return nullptr; }
};

}  // namespace engine
