#pragma once

// The scene-file hooks of the game's screens and dialogs, written once:
// - members: a scene-file name binds the member whose name, without its leading and trailing
//   underscores, equals it (`lblScore_` from "lblScore"); the node is stored when it is of the
//   member's kind, else the member is left null and the engine's assertion line names the
//   owner's source and line; the name counts as bound either way;
// - menu selectors: a name matches a handler by the part of its qualified name after the last
//   "::" (a file may name it bare or qualified); the handler is handed to the widget being loaded (UiWidgetCallback)
//   and the reader gets the library's placeholder selector;
// - control selectors: matched by plain name.

#include <zo/ui/detail/DummyRef.hpp>
#include <zo/ui/detail/UiWidgetCallback.hpp>

#include <engine/BlockControlData.hpp>
#include <engine/BlockData.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>

#include <initializer_list>
#include <string_view>

namespace scene_binding {

/// The part of a handler name after its last "::" (the whole name without one).
constexpr std::string_view bareName(std::string_view name) {
  const std::size_t separator = name.rfind("::");
  return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// The scene-file name of a member: its name without leading and trailing underscores.
constexpr std::string_view sceneName(std::string_view member) {
  while (!member.empty() && member.front() == '_') member.remove_prefix(1);
  while (!member.empty() && member.back() == '_') member.remove_suffix(1);
  return member;
}

/// Binds `node` into `slot` when `name` is `member`'s scene-file name; answers whether it was.
template <class T>
bool bind(const char* name, std::string_view member, engine::Node* node, T*& slot, const char* source, int line) {
  if (sceneName(member) != name) return false;
  slot = dynamic_cast<T*>(node);
  if (!slot) engine::reportAssertion(source, "onAssignMemberVariable", line);
  return true;
}

/// A menu handler of `Owner` by its qualified name ("GameScene::onBtnHintPress").
template <class Owner>
struct MenuHandler {
  std::string_view name;
  void (Owner::*handler)();
};

/// Hands the handler whose bare name is `selector` to the widget being loaded; null when none.
template <class Owner>
engine::SEL_MenuHandler resolveMenu(Owner* owner, const char* selector,
                                    std::initializer_list<MenuHandler<Owner>> handlers) {
  for (const MenuHandler<Owner>& entry : handlers) {
    if (bareName(entry.name) != bareName(selector)) continue;
    auto handler = entry.handler;
    zo::detail::UiWidgetCallback::getInstance().setActiveClickCallback(
        [owner, handler](engine::Ref*) { (owner->*handler)(); });
    return zo::detail::DummyRef::selector();
  }
  return nullptr;
}

/// A control handler of `Owner` by its plain name.
template <class Owner>
struct ControlHandler {
  std::string_view name;
  void (Owner::*handler)(engine::Ref*, engine::ControlButton::EventType);
};

template <class Owner>
engine::SEL_ControlHandler resolveControl(const char* selector, std::initializer_list<ControlHandler<Owner>> handlers) {
  for (const ControlHandler<Owner>& entry : handlers) {
    if (entry.name == selector) return static_cast<engine::SEL_ControlHandler>(entry.handler);
  }
  return nullptr;
}

}  // namespace scene_binding

/// `scene_binding::bind` for the member `member` of the calling owner, reported at the caller.
#define SCENE_BIND(name, node, member) ::scene_binding::bind(name, #member, node, member, __FILE__, __LINE__)
