#pragma once

#include <engine/BlockData.hpp>
#include <engine/Ref.hpp>

namespace zo::detail {

/// The placeholder selector a scene-file owner answers for a resolved handler name, while the
/// real handler travels through UiWidgetCallback. It does nothing.
class DummyRef : public engine::Ref {
 public:
  void dummyFunction(engine::Ref* sender) {}
  /// `dummyFunction` as the reader's menu-selector type.
  static engine::SEL_MenuHandler selector() { return static_cast<engine::SEL_MenuHandler>(&DummyRef::dummyFunction); }
};

}  // namespace zo::detail
