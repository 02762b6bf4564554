/*
 * Listens for the back key on behalf of the node a component is attached to. `onAdd` registers a
 * keyboard listener and records the component in a map shared by all components, keyed by owner,
 * which is how a newer component finds and silences an older one. `onRemove` and the destructor
 * both end in `stopListening`, which undoes the two registrations. A released key arrives through
 * the listener at `onKeyReleased`, which runs the callback.
 */
#include <zo/ui/BackButtonComponent.hpp>

#include <string>
#include <unordered_map>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>

namespace zo {
namespace {

// The component each owner listens through.
std::unordered_map<const engine::Node*, BackButtonComponent*>& listening() {
  // Allocated once and never deleted, so a component destroyed while the program's static objects
  // go away can still look for its entry.
  static auto* owners = new std::unordered_map<const engine::Node*, BackButtonComponent*>();
  return *owners;
}

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

BackButtonComponent* BackButtonComponent::create(const std::function<void()>& callback) {
  return engine::createWithInit<BackButtonComponent>(
      [&](BackButtonComponent* c) { return c->initWithCallback(callback); });
}

BackButtonComponent::~BackButtonComponent() { stopListening(); }

bool BackButtonComponent::initWithCallback(const std::function<void()>& callback) {
  const bool ok = init();
  // Components are found by name and a name is taken once per owner: each has its own.
  static unsigned long serial = 0;
  // The first component is named "_zo_x_back_button_component_1", the next one ends in 2.
  setName("_zo_x_back_button_component_" + std::to_string(++serial));
  callback_ = callback;
  return ok;
}

void BackButtonComponent::onAdd() {
  Component::onAdd();
  ENGINE_ASSERT(listener_ == nullptr, "attached once");
  stopListening();
  takenOver_ = false;
  engine::Node* owner = getOwner();
  if (!owner) return;
  auto& owners = listening();
  if (auto it = owners.find(owner); it != owners.end() && it->second != this) {
    BackButtonComponent* previous = it->second;  // its entry goes as it stops
    // This erases the entry `it` points to, so `it` must not be used afterwards.
    previous->stopListening();
    previous->takenOver_ = true;
  }
  owners[owner] = this;
  listener_ = engine::EventListenerKeyboard::create();
  // The component holds its own reference to the listener; `stopListening` gives it back.
  listener_->retain();
  // The listener captures a bare `this`, so it has to be removed from the dispatcher before the
  // component dies; the destructor sees to that.
  listener_->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
    onKeyReleased(code, event);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener_, owner);
}

void BackButtonComponent::onRemove() {
  Component::onRemove();
  // A component that another one took over has no listener by design.
  ENGINE_ASSERT(listener_ != nullptr || takenOver_, "removed while listening");
  takenOver_ = false;
  stopListening();
}

void BackButtonComponent::stopListening() {
  auto& owners = listening();
  // Searched by component and not by owner, so it does not depend on `getOwner()` during
  // destruction. A component that was taken over finds no entry and leaves the newer one's alone.
  for (auto it = owners.begin(); it != owners.end(); ++it) {
    if (it->second == this) {
      owners.erase(it);
      break;
    }
  }
  if (!listener_) return;
  dispatcher()->removeEventListener(listener_);
  engine::safeRelease(listener_);
}

void BackButtonComponent::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {
  if (code != engine::EventKeyboard::KeyCode::KEY_BACK) return;
  engine::Node* owner = getOwner();
  if (!owner || !owner->isRunning()) return;
  // The callback may remove this component or its owner.
  retain();
  owner->retain();
  if (callback_) callback_();
  if (event) event->stopPropagation();
  owner->release();
  release();
}

}  // namespace zo
