#pragma once

#include <functional>

#include <engine/Component.hpp>
#include <engine/EventKeyboard.hpp>

namespace engine {
class Event;
class EventListenerKeyboard;
}  // namespace engine

namespace zo {

/// Calls a function when the device back key (engine key 6) is released while its owner runs,
/// and stops the key there. Its keyboard listener has the owner's scene-graph priority, so the
/// front-most owner hears the key first and a node paused by a covering dialog does not hear it.
/// An owner listens through one back-button component at a time: a second one added to the same
/// owner takes over from the first (whose listener is removed), so a callback never runs twice;
/// the first stays silent, also once the second is removed, and is removed without a report.
class BackButtonComponent : public engine::Component {
 public:
  static BackButtonComponent* create(const std::function<void()>& callback);
  ~BackButtonComponent() override;
  virtual bool initWithCallback(const std::function<void()>& callback);

  void onAdd() override;
  void onRemove() override;
  void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
  bool isListening() const { return listener_ != nullptr; }

 private:
  void stopListening();

  engine::EventListenerKeyboard* listener_ = nullptr;
  /// Silenced by a newer component on the same owner.
  bool takenOver_ = false;
  std::function<void()> callback_;
};

}  // namespace zo
