#pragma once

#include <functional>
#include <string>

#include <engine/Button.hpp>

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace zo {
class Scale9SpriteWithHsv;
}

namespace zo::detail {

/// The library's button ("ButtonEx" in scene files): the engine's nine-slice button with
/// - HSV renderers: a disabled button without its own disabled image shows the normal one at
///   saturation 0, and the pressed image can be brightened;
/// - an inner container (a protected widget that fills the button) holding the renderers, the
///   title and every child added to the button, scaled as a whole when pressed (1 + zoom scale
///   over the zooming duration, 0.05 s), so children and the hit area zoom with it;
/// - a hidden zoom node inside the container that runs the zoom: a covering dialog's pause walk
///   never reaches it (protected, and marked with a dialog component), so a press that opens a
///   dialog still completes its zoom;
/// - touch began, moved and ended callbacks that receive the engine touch and event.
class ButtonEx : public engine::Button {
 public:
  using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;
  using HitTester = std::function<bool(engine::Touch*, engine::Node*)>;

  static ButtonEx* create();
  /// With the three images (kind 0 image files, 1 sprite frames) and the nine-slice flag on.
  static ButtonEx* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type = TextureResType::LOCAL);

  engine::Widget* getContainer() const { return container_; }
  void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }
  float getZoomingDuration() const { return zoomingDuration_; }
  /// The pressed renderer's HSV brightness.
  void pressedStateBrightness(float value);
  /// The normal renderer's saturation while the button is bright, and the pressed renderer's.
  void setSaturation(float value);
  float getSaturation() const { return saturation_; }
  /// The normal and the pressed renderer's brightness.
  void setBrightness(float value);
  float getBrightness() const { return brightness_; }
  Scale9SpriteWithHsv* getRendererNormal() const;
  Scale9SpriteWithHsv* getRendererClicked() const;
  Scale9SpriteWithHsv* getRendererDisabled() const;
  engine::Node* getZoomNode() const { return zoomNode_; }

  /// Each replaces the widget's one touch-event listener (a scene file's included).
  void setTouchBeganCallback(const TouchCallback& callback);
  void setTouchMovedCallback(const TouchCallback& callback);
  void setTouchEndedCallback(const TouchCallback& callback);
  /// True when the touch, in the node's space, lies within its content size, borders included.
  static const HitTester& getDefaultHitTester();
  /// Re-applies the current state's look when its texture changed.
  virtual void updateTexture();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  /// The container's: the touch area zooms with it.
  bool hitTest(const engine::Vec2& worldPoint) const override;

  // Children live in the container.
  void addChild(engine::Node* child) override;
  void addChild(engine::Node* child, int localZOrder) override;
  void addChild(engine::Node* child, int localZOrder, int tag) override;
  void addChild(engine::Node* child, int localZOrder, const std::string& name) override;
  engine::Node* getChildByTag(int tag) const override;
  engine::Node* getChildByName(const std::string& name) const override;
  const std::vector<engine::Node*>& getChildren() const override;
  std::size_t getChildrenCount() const override;
  void removeChild(engine::Node* child, bool cleanup = true) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(engine::Node* child, int localZOrder) override;
  void sortAllChildren() override;

  void setCascadeColorEnabled(bool enabled) override;
  void setCascadeOpacityEnabled(bool enabled) override;
  std::string getDescription() const override;

 protected:
  void initRenderer() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void adaptRenderers() override;
  engine::Widget* createCloneInstance() override;
  void copySpecialProperties(engine::Widget* model) override;

 private:
  void hideRenderers();
  void zoomTo(float scale, bool animated);
  void setTouchCallback(TouchEventType type, const TouchCallback& callback);
  /// Runs the engine's handler with the touch and event kept as current.
  template <typename Handler>
  auto withCurrent(engine::Touch* touch, engine::Event* event, Handler handler);

  float saturation_ = 1.0f;
  float brightness_ = 0.0f;
  float zoomingDuration_ = 0.05f;
  engine::Node* zoomNode_ = nullptr;
  engine::Touch* currentTouch_ = nullptr;
  engine::Event* currentEvent_ = nullptr;
  engine::Widget* container_ = nullptr;
};

}  // namespace zo::detail
