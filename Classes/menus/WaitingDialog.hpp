#pragma once

#include <zo/ui/Dialog.hpp>

#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/MemberVariableAssigner.hpp>
#include <engine/NodeLoaderListener.hpp>
#include <engine/SelectorResolver.hpp>

/// A dialog read from "WaitingDialog" with no controls of its own: once shown it stays until
/// `hide()`. It binds nothing and resolves no selector.
class WaitingDialog : public zo::ui::Dialog,
                      public engine::NodeLoaderListener,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver {
 public:
  /// The loader it is read with (`SceneNodeLoader`).
  using Loader = zo::UiWidgetLoader;

  static constexpr const char* SceneFile = "WaitingDialog";

  static WaitingDialog* create();
  /// Read from its scene file, not shown; null when the file's root is not a WaitingDialog.
  static WaitingDialog* dialog();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  bool onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
  engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
  engine::SEL_ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;
  /// A timer callback that does nothing; nothing schedules it.
  void onCloseEvent(float elapsed);
};
