#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <engine/AffineTransform.hpp>
#include <engine/Color3B.hpp>
#include <engine/Rect.hpp>
#include <engine/Ref.hpp>

namespace engine {

class Action;
class Component;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Scene;

/// A node of the scene graph.
///
/// Children are kept sorted by local z, then arrival (a z change counts as a new arrival).
/// Protected children are a second list, for a node's own parts: they are not in getChildren
/// and are not walked by code that walks children. Visit order: regular children with z < 0,
/// protected children with z < 0, the node itself, protected z >= 0, regular z >= 0.
///
/// Life cycle: a node added to a running parent enters at once (onEnter, and
/// onEnterTransitionDidFinish when the parent's transition has finished); removal from a running
/// parent runs onExitTransitionDidStart and onExit. onEnter ends with the virtual resume(),
/// onExit begins with the virtual pause(). pause/resume act on this node only: its actions,
/// timers, update and scene-graph listeners are active only while it is running and not paused.
/// Pauses do not count: one resume undoes any number of pauses.
class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- tree -------------------------------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  template <typename T>
  T getChildByName(const std::string& name) const {
    return dynamic_cast<T>(getChildByName(name));
  }
  virtual const std::vector<Node*>& getChildren() const { return children_; }
  virtual std::size_t getChildrenCount() const { return children_.size(); }
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  /// Nothing to do here: children are kept in (z, arrival) order as they are added or
  /// reordered. Virtual, so a node that keeps its children in a part can forward it.
  virtual void sortAllChildren() {}
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  virtual void setParent(Node* parent);

  virtual void addProtectedChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG);
  virtual Node* getProtectedChildByTag(int tag) const;
  virtual void removeProtectedChild(Node* child, bool cleanup = true);
  virtual void removeAllProtectedChildren(bool cleanup = true);
  const std::vector<Node*>& getProtectedChildren() const { return protectedChildren_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  /// Arrival order among siblings (for tests and the event dispatcher).
  std::uint64_t getOrderOfArrival() const { return arrival_; }

  /// The scene this node is under, or null.
  Scene* getScene() const;

  // --- life cycle ---------------------------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  /// Stops actions and unschedules everything, here and below (listeners stay).
  virtual void cleanup();
  virtual void pause();
  virtual void resume();
  bool isRunning() const { return running_; }
  bool isPaused() const { return paused_; }
  bool isTransitionFinished() const { return transitionFinished_; }

  // --- components -----------------------------------------------------------------------------
  /// False (and an assertion report) for a null component or a name that is taken.
  virtual bool addComponent(Component* component);
  virtual bool removeComponent(const std::string& name);
  virtual bool removeComponent(Component* component);
  virtual void removeAllComponents();
  Component* getComponent(const std::string& name) const;

  // --- scheduling --------------------------------------------------------------------------
  virtual void update(float dt) {}
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // --- actions -------------------------------------------------------------------------------
  /// Starts `action` on this node; its first step is in the next frame. Null: assertion, ignored.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag);
  std::size_t getNumberOfRunningActions() const;

  // --- transform ----------------------------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  /// The position; with a normalised position, the fraction of the current parent's size.
  virtual Vec2 getPosition() const;
  void getPosition(float* x, float* y) const;
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  void setPositionX(float x);
  void setPositionY(float y);
  /// A position as a fraction of the parent's content size, kept until setPosition.
  virtual void setPositionNormalized(const Vec2& fraction);
  const Vec2& getPositionNormalized() const { return normalizedPosition_; }
  bool isUsingNormalizedPosition() const { return usingNormalizedPosition_; }

  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  virtual const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  /// The X scale (the uniform scale when both agree).
  virtual float getScale() const { return scaleX_; }
  virtual float getScaleX() const { return scaleX_; }
  virtual float getScaleY() const { return scaleY_; }
  /// Degrees, clockwise.
  virtual void setRotation(float degrees);
  virtual float getRotation() const { return rotation_; }
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  /// The transforms are cached: computed when first asked after a change of what they depend on
  /// (position, anchor, content size, scale, rotation, the parent, and for the world transforms
  /// the same of every ancestor), so that hit tests and the visit do not recompute them.
  const AffineTransform& getNodeToParentTransform() const;
  const AffineTransform& getNodeToWorldTransform() const;
  const AffineTransform& getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  /// The content rectangle in the parent's space, axis-aligned.
  virtual Rect getBoundingBox() const;

  // --- look -----------------------------------------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  virtual bool isVisible() const { return visible_; }
  /// Visible with every ancestor visible.
  bool isVisibleInTree() const;
  virtual void setOpacity(std::uint8_t opacity);
  virtual std::uint8_t getOpacity() const { return opacity_; }
  /// Own opacity times the parent's displayed opacity when the parent cascades it.
  virtual std::uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return color_; }
  virtual Color3B getDisplayedColor() const;
  virtual void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  virtual bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- visit ----------------------------------------------------------------------------------
  /// Walks the visible tree in visit order and draws each node.
  virtual void visit();
  virtual void draw() {}
  /// Calls `f` for this node and every descendant (regular and protected) in visit order,
  /// visible or not.
  void walk(const std::function<void(Node*)>& f);

  virtual std::string getDescription() const;

  // --- shading ------------------------------------------------------------------------------
  /// Retains the state (null clears it).
  virtual void setGLProgramState(GLProgramState* state);
  GLProgramState* getGLProgramState() const { return programState_; }
  /// A fresh state of `program`.
  virtual void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const;

 protected:
  void insertChild(std::vector<Node*>& list, Node* child, int localZOrder);
  /// Parents `child` in `list` (refused with an assertion for a null or parented child).
  void attachChild(std::vector<Node*>& list, Node* child, int localZOrder, int tag);
  void detachChild(std::vector<Node*>& list, Node* child, bool cleanup);
  void enterIfParentRunning(Node* child);
  /// Sets the z without moving the node among its siblings.
  void setLocalZOrderValue(int z);
  /// This node's own transform changed: its cached transforms and those below it are stale.
  void transformChanged();
  /// The parent changed, or an ancestor's transform did: the cached world transforms of this
  /// node and its subtree are stale (a node whose world is stale has a stale subtree, so the walk
  /// stops there).
  void worldChanged() const;
  void parentChanged();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<Node*> protectedChildren_;
  std::vector<Component*> components_;
  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  int localZOrder_ = 0;
  std::uint64_t arrival_ = 0;

  Vec2 position_;
  Vec2 normalizedPosition_;
  bool usingNormalizedPosition_ = false;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool ignoreAnchorPointForPosition_ = false;
  mutable bool localDirty_ = true;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  mutable AffineTransform local_;
  mutable AffineTransform world_;
  mutable AffineTransform inverseWorld_;

  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  GLProgramState* programState_ = nullptr;

  bool running_ = false;
  bool paused_ = false;
  bool transitionFinished_ = false;
};

}  // namespace engine
