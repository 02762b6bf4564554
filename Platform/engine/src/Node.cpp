/*
 * Implements the scene tree: ownership of children, life-cycle calls, cached transforms and the
 * drawing walk. Children sit in two lists, regular and protected, sorted by z-order and then by
 * arrival, and visit() places both around the node's own draw(). Attaching a child retains it and
 * detaching releases it; while the parent runs, both also make the child's enter or exit calls.
 * Setters that move a node mark transforms as stale down the subtree, and the getters recompute
 * them on demand. Timers and actions live in the director's services under the node as target.
 */
#include <engine/Node.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <engine/Action.hpp>
#include <engine/ActionManager.hpp>
#include <engine/Component.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Renderer.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/Scene.hpp>
#include <engine/Scheduler.hpp>

namespace engine {
namespace {

// One counter serves all nodes. Creation and every insertion take a new number, so numbers are
// never shared between siblings.
std::uint64_t nextArrival = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

// Orders by z first and by arrival second: z 0 with arrival 7 comes before z 0 with arrival 9, and
// both come before z 1.
bool before(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Holds a reference for the length of a scope (children may be released by what we call).
struct Hold {
  explicit Hold(Ref* r) : ref(r) {
    if (ref) ref->retain();
  }
  ~Hold() {
    if (ref) ref->release();
  }
  Ref* ref;
};

// Calls `f` on each regular then protected child still parented here, over a snapshot, each
// child held for its call (a callback may remove or release children).
template <typename F>
void forEachChildHeld(Node* self, const std::vector<Node*>& regular, const std::vector<Node*>& guarded, F&& f) {
  for (const auto* list : {&regular, &guarded}) {
    const auto snapshot = *list;
    for (Node* child : snapshot) {
      Hold hold(child);
      if (child->getParent() == self) f(child);
    }
  }
}

// The snapshots of the child lists that the visits in progress walk.
std::vector<Node*>& visitSnapshots() {
  static std::vector<Node*> stack;
  return stack;
}

}  // namespace

Node* Node::create() { return createDefault<Node>(); }

Node::Node() : arrival_(++nextArrival) {}

Node::~Node() {
  // Timers and actions name this node; they must not outlive it.
  actions()->removeAllActionsFromTarget(this);
  scheduler()->unscheduleAllForTarget(this);
  events()->removeEventListenersForTarget(this);
  removeAllComponents();
  safeRelease(programState_);
  for (Node* child : children_) {
    // A child held elsewhere outlives this node, so it must lose the pointer to it, and its world
    // transform must be marked stale.
    child->parent_ = nullptr;
    child->parentChanged();
    child->release();
  }
  for (Node* child : protectedChildren_) {
    child->parent_ = nullptr;
    child->parentChanged();
    child->release();
  }
}

bool Node::init() { return true; }

// --- tree -------------------------------------------------------------------------------------

void Node::insertChild(std::vector<Node*>& list, Node* child, int localZOrder) {
  // Both sort keys must be set before the search, since before() reads them. The fresh arrival
  // number puts the child last among equals: z 0 inserted into -1, 0, 0, 2 lands at index 3. The
  // child must not be in the list already.
  child->localZOrder_ = localZOrder;
  child->arrival_ = ++nextArrival;
  auto at = std::upper_bound(list.begin(), list.end(), child, before);
  list.insert(at, child);
  events()->sceneGraphChanged(child);
}

// Brings a late child to the stage its parent has reached, including the end of the transition if
// that has already passed.
void Node::enterIfParentRunning(Node* child) {
  if (!running_) return;
  child->onEnter();
  if (transitionFinished_) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child) {
  // A null child is passed on with default values, so that attachChild() is the one place that
  // rejects it.
  addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

// Common path for both lists. The child is retained, linked to its parent and placed in the list
// before onEnter() runs, so its callbacks already see the finished tree.
void Node::attachChild(std::vector<Node*>& list, Node* child, int localZOrder, int tag) {
  ENGINE_ASSERT(child != nullptr, "null child");
  ENGINE_ASSERT(child == nullptr || child->parent_ == nullptr, "child already has a parent");
  // Also refuses a node as its own child, which would make the walks over the tree endless.
  if (!child || child->parent_ || child == this) return;
  child->retain();
  child->tag_ = tag;
  child->parent_ = this;
  child->parentChanged();
  insertChild(list, child, localZOrder);
  enterIfParentRunning(child);
}

void Node::addChild(Node* child, int localZOrder, int tag) { attachChild(children_, child, localZOrder, tag); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  // The name is set only if the child has no parent; one that attachChild() will refuse keeps its
  // old name.
  if (child && !child->parent_) child->name_ = name;
  addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG);
}

// Looks at direct regular children only, not at protected ones or deeper levels. With duplicate
// tags, the first in list order wins.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// The child keeps its parent and its place in the list during the exit calls, so its callbacks can
// still reach the tree. A child not in the list is ignored.
void Node::detachChild(std::vector<Node*>& list, Node* child, bool cleanupChild) {
  auto it = std::find(list.begin(), list.end(), child);
  if (it == list.end()) return;
  // Keeps the child alive until the end of the function, even if a callback drops the last other
  // reference.
  Hold hold(child);
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanupChild) child->cleanup();
  // The exit callbacks may have changed the list.
  it = std::find(list.begin(), list.end(), child);
  // If a callback has already removed the child, that nested call also released the list's
  // reference, and a second release would be one too many.
  if (it == list.end()) return;
  list.erase(it);
  child->parent_ = nullptr;
  child->parentChanged();
  events()->sceneGraphChanged(child);
  child->release();
}

void Node::removeChild(Node* child, bool cleanupChild) {
  if (!child) return;
  detachChild(children_, child, cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  Node* child = getChildByTag(tag);
  if (child) removeChild(child, cleanupChild);
}

void Node::removeChildByName(const std::string& name, bool cleanupChild) {
  Node* child = getChildByName(name);
  if (child) removeChild(child, cleanupChild);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
  // removeChild() erases from children_, so the loop has to run over a copy.
  const auto snapshot = children_;
  for (Node* child : snapshot) {
    if (child->parent_ == this) removeChild(child, cleanupChildren);
  }
}

// Moves the child within its list without touching its reference count or making enter or exit
// calls. It gets a new arrival number, so even with an unchanged z it goes behind its siblings of
// equal z.
void Node::reorderChild(Node* child, int localZOrder) {
  for (auto* list : {&children_, &protectedChildren_}) {
    auto it = std::find(list->begin(), list->end(), child);
    if (it == list->end()) continue;
    list->erase(it);
    insertChild(*list, child, localZOrder);
    return;
  }
  ENGINE_ASSERT(false, "reorder of a node that is not a child");
}

void Node::setLocalZOrderValue(int z) {
  localZOrder_ = z;
  if (parent_) events()->sceneGraphChanged(this);
}

void Node::setLocalZOrder(int z) {
  // Without a parent there is no list to sort; the stored value is used later by addChild(child).
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanupSelf) {
  if (!parent_) return;
  Node* parent = parent_;
  // The node may be in either list, and each remove call searches only its own.
  if (std::find(parent->protectedChildren_.begin(), parent->protectedChildren_.end(), this) !=
      parent->protectedChildren_.end()) {
    parent->removeProtectedChild(this, cleanupSelf);
  } else {
    parent->removeChild(this, cleanupSelf);
  }
}

void Node::addProtectedChild(Node* child, int localZOrder, int tag) {
  attachChild(protectedChildren_, child, localZOrder, tag);
}

Node* Node::getProtectedChildByTag(int tag) const {
  for (Node* child : protectedChildren_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::removeProtectedChild(Node* child, bool cleanupChild) {
  if (!child) return;
  detachChild(protectedChildren_, child, cleanupChild);
}

void Node::removeAllProtectedChildren(bool cleanupChildren) {
  const auto snapshot = protectedChildren_;
  for (Node* child : snapshot) {
    if (child->parent_ == this) removeProtectedChild(child, cleanupChildren);
  }
}

// Sets the link alone: no list entry, no reference and no life-cycle calls.
void Node::setParent(Node* parent) {
  parent_ = parent;
  parentChanged();
}

// Climbs to the root and returns it if it is a Scene; a subtree attached to no scene gives null.
Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- life cycle -------------------------------------------------------------------------------

void Node::onEnter() {
  transitionFinished_ = false;
  // Runs over a copy, because a component may add or remove components in its callback.
  for (Component* c : std::vector<Component*>(components_)) c->onEnter();
  forEachChildHeld(this, children_, protectedChildren_, [](Node* child) {
    // A child already running is skipped, so it does not enter twice.
    if (!child->running_) child->onEnter();
  });
  running_ = true;
  // Timers and actions added before the node ran were registered as paused; this sets them going.
  resume();
}

void Node::onEnterTransitionDidFinish() {
  // Set before the children are told, so a child added by one of their callbacks gets both calls
  // from enterIfParentRunning().
  transitionFinished_ = true;
  forEachChildHeld(this, children_, protectedChildren_, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChildHeld(this, children_, protectedChildren_, [](Node* child) { child->onExitTransitionDidStart(); });
}

// Undoes onEnter() in reverse: timers and actions stop first, then the children exit, then the
// components, and the running flag falls last.
void Node::onExit() {
  pause();
  forEachChildHeld(this, children_, protectedChildren_, [](Node* child) {
    if (child->running_) child->onExit();
  });
  for (Component* c : std::vector<Component*>(components_)) c->onExit();
  running_ = false;
}

// Drops the actions and timers of the whole subtree but leaves the children attached.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (auto* list : {&children_, &protectedChildren_}) {
    const auto snapshot = *list;
    for (Node* child : snapshot) child->cleanup();
  }
}

// Holds this node's own timers and actions; the children's go on.
void Node::pause() {
  paused_ = true;
  scheduler()->pauseTarget(this);
  actions()->pauseTarget(this);
}

void Node::resume() {
  // New timers and actions look at this flag, together with running_, to decide whether they start
  // paused.
  paused_ = false;
  scheduler()->resumeTarget(this);
  actions()->resumeTarget(this);
  events()->resumeEventListenersForTarget(this, false);
}

// --- components -------------------------------------------------------------------------------

bool Node::addComponent(Component* component) {
  ENGINE_ASSERT(component != nullptr, "null component");
  if (!component) return false;
  // The name is the key within a node, so a second component of the same name is refused before it
  // is retained.
  const bool taken = getComponent(component->getName()) != nullptr;
  ENGINE_ASSERT(!taken, "component name already in use");
  if (taken) return false;
  component->retain();
  // The owner is set before onAdd(), so the callback can already use the node.
  component->setOwner(this);
  components_.push_back(component);
  component->onAdd();
  if (running_) component->onEnter();
  return true;
}

bool Node::removeComponent(const std::string& name) {
  Component* c = getComponent(name);
  return c ? removeComponent(c) : false;
}

bool Node::removeComponent(Component* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return false;
  // Erased first, so the component can no longer be found by name during onRemove(), while its
  // owner is still set. The release comes last because it may destroy the component.
  components_.erase(it);
  component->onRemove();
  component->setOwner(nullptr);
  component->release();
  return true;
}

// Reads the list afresh on each round, so an onRemove() that removes further components does no
// harm.
void Node::removeAllComponents() {
  while (!components_.empty()) removeComponent(components_.back());
}

Component* Node::getComponent(const std::string& name) const {
  for (Component* c : components_) {
    if (c->getName() == name) return c;
  }
  return nullptr;
}

// --- scheduling -------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // The lambda holds a bare pointer to the node; the unscheduling in the destructor keeps it from
  // being called later. On a node that is not running the timer starts paused.
  scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

// The key together with the node identifies the timer, and unschedule() and isScheduled() need the
// same key.
void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  scheduler()->schedule(callback, this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  // A repeat count of 0 leaves a single call, after the delay.
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  ENGINE_ASSERT(action != nullptr, "null action");
  if (!action) return nullptr;
  // An action given to a node that is not running waits until resume(), so none of its time is
  // lost before the node enters.
  actions()->addAction(action, this, !running_ || paused_);
  return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return actions()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

// --- transform --------------------------------------------------------------------------------

void Node::transformChanged() {
  localDirty_ = true;
  worldChanged();
}

// Stops at a node that is already stale, because all its descendants are stale too: a child's
// world is only computed after its parent's. Moving a node many times between two reads thus walks
// the subtree once.
void Node::worldChanged() const {
  if (worldDirty_) return;
  worldDirty_ = inverseDirty_ = true;
  for (const Node* child : children_) child->worldChanged();
  for (const Node* child : protectedChildren_) child->worldChanged();
}

void Node::parentChanged() {
  // A normalised position is resolved against the parent, so the local transform goes too.
  if (usingNormalizedPosition_) localDirty_ = true;
  worldChanged();
}

void Node::setPosition(const Vec2& position) {
  // While a normalised position is in use, position_ holds an older value, so equality with it
  // does not mean that nothing changes.
  if (!usingNormalizedPosition_ && position_ == position) return;
  position_ = position;
  usingNormalizedPosition_ = false;
  transformChanged();
}

// The fraction (0.5, 1) in a parent of 200 x 100 gives (100, 100). Without a parent there is no
// size to resolve against, and the last plain position is returned.
Vec2 Node::getPosition() const {
  if (usingNormalizedPosition_ && parent_) {
    const Size& s = parent_->getContentSize();
    return Vec2(normalizedPosition_.x * s.width, normalizedPosition_.y * s.height);
  }
  return position_;
}

void Node::getPosition(float* x, float* y) const {
  const Vec2 p = getPosition();
  if (x) *x = p.x;
  if (y) *y = p.y;
}

// Goes through getPosition(), so setting one coordinate turns a normalised position into a plain
// one, with the other coordinate fixed at its present value.
void Node::setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
void Node::setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }

void Node::setPositionNormalized(const Vec2& fraction) {
  normalizedPosition_ = fraction;
  usingNormalizedPosition_ = true;
  transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchorPoint_ == anchor) return;
  anchorPoint_ = anchor;
  transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
  const Size& s = getContentSize();
  return Vec2(anchorPoint_.x * s.width, anchorPoint_.y * s.height);
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  // The anchor is a fraction of the size, so a new size shifts the local transform as well.
  transformChanged();
  // Children placed by a normalised position move with the size.
  for (auto* list : {&children_, &protectedChildren_}) {
    for (Node* child : *list) {
      // The call above marks only the children's world transforms; those placed by a fraction need
      // their local one redone too.
      if (child->usingNormalizedPosition_) child->transformChanged();
    }
  }
}

void Node::setScale(float scale) {
  if (scaleX_ == scale && scaleY_ == scale) return;
  scaleX_ = scaleY_ = scale;
  transformChanged();
}
void Node::setScale(float sx, float sy) {
  if (scaleX_ == sx && scaleY_ == sy) return;
  scaleX_ = sx;
  scaleY_ = sy;
  transformChanged();
}
void Node::setScaleX(float sx) {
  if (scaleX_ == sx) return;
  scaleX_ = sx;
  transformChanged();
}
void Node::setScaleY(float sy) {
  if (scaleY_ == sy) return;
  scaleY_ = sy;
  transformChanged();
}
void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  transformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignoreAnchorPointForPosition_ == ignore) return;
  ignoreAnchorPointForPosition_ = ignore;
  transformChanged();
}

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!localDirty_) return local_;
  // translate(position) * rotate(clockwise) * scale * translate(-anchor)
  const Vec2 anchor = ignoreAnchorPointForPosition_ ? Vec2::ZERO : getAnchorPointInPoints();
  const Vec2 pos = getPosition();
  // Rotation is clockwise in degrees with y pointing up, hence the minus: at 90 degrees the point
  // (1, 0) goes to (0, -1).
  const float radians = -rotation_ * static_cast<float>(M_PI) / 180.0f;
  const float cosr = std::cos(radians);
  const float sinr = std::sin(radians);
  AffineTransform& t = local_;
  t.a = cosr * scaleX_;
  t.b = sinr * scaleX_;
  t.c = -sinr * scaleY_;
  t.d = cosr * scaleY_;
  // Chosen so that the anchor lands on the position. With position (100, 50), anchor (40, 20) and
  // scale 2 the offset is (20, 10), and 20 + 2 * 40 is 100 again.
  t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
  localDirty_ = false;
  return local_;
}

// Returns a reference to the cached matrix, which a later call may overwrite; copy it to keep a
// value across changes.
const AffineTransform& Node::getNodeToWorldTransform() const {
  if (!worldDirty_ && !localDirty_) return world_;
  // The parent's first: a node whose world is current has current ancestors.
  world_ = parent_ ? parent_->getNodeToWorldTransform().concat(getNodeToParentTransform()) : getNodeToParentTransform();
  worldDirty_ = false;
  return world_;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
  const AffineTransform& world = getNodeToWorldTransform();
  // The inverse has its own flag, so it is computed only when asked for, even if the world
  // transform was refreshed in between.
  if (inverseDirty_) {
    inverseWorld_ = world.inverse();
    inverseDirty_ = false;
  }
  return inverseWorld_;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
// Measures from the anchor instead of the lower left corner: a point at (50, 30) in node space
// with the anchor at (40, 20) gives (10, 10).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The node's own content box in its parent's coordinates; children reaching beyond it are not
// counted.
Rect Node::getBoundingBox() const {
  const Size& s = getContentSize();
  return getNodeToParentTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

// --- look -------------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void Node::setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

// The parent's flag decides whether its opacity counts, and the recursion ends at the first
// ancestor that does not cascade. Nothing is cached. 128 under a parent shown at 128 gives 64.
std::uint8_t Node::getDisplayedOpacity() const {
  if (parent_ && parent_->isCascadeOpacityEnabled()) {
    return static_cast<std::uint8_t>(getOpacity() * parent_->getDisplayedOpacity() / 255);
  }
  return getOpacity();
}

void Node::setColor(const Color3B& color) { color_ = color; }

Color3B Node::getDisplayedColor() const {
  const Color3B& own = getColor();
  if (parent_ && parent_->isCascadeColorEnabled()) {
    const Color3B p = parent_->getDisplayedColor();
    return Color3B(static_cast<std::uint8_t>(own.r * p.r / 255), static_cast<std::uint8_t>(own.g * p.g / 255),
                   static_cast<std::uint8_t>(own.b * p.b / 255));
  }
  return own;
}

// --- visit ------------------------------------------------------------------------------------

void Node::visit() {
  // A hidden node hides its whole subtree, since the children are reached only from here.
  if (!isVisible()) return;
  // The renderer's model-view follows the walk: draw() reads it to place the node's vertices.
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->pushTransform(getNodeToParentTransform());
  // Drawing code may add or remove nodes, so the walk goes over snapshots of both lists, kept on
  // one stack for the whole visit (no copy of the lists per node); indices, since a nested visit
  // may grow the stack.
  std::vector<Node*>& stack = visitSnapshots();
  // This visit owns two ranges of the stack: the regular children from `regular` to `guarded` and
  // the protected ones from `guarded` to `end`.
  const std::size_t regular = stack.size();
  stack.insert(stack.end(), children_.begin(), children_.end());
  const std::size_t guarded = stack.size();
  stack.insert(stack.end(), protectedChildren_.begin(), protectedChildren_.end());
  const std::size_t end = stack.size();
  struct Unwind {
    std::vector<Node*>& stack;
    std::size_t size;
    // Cuts the stack back to its size before this visit, also when a draw leaves by an exception,
    // so the enclosing visit finds its own entries on top.
    ~Unwind() { stack.resize(size); }
  } unwind{stack, regular};
  std::size_t r = regular, p = guarded;
  // Protected children draw closest to the node itself. With regular children at -1 and 2 and
  // protected ones at -1 and 0, the order is regular -1, protected -1, the node, protected 0,
  // regular 2.
  for (; r < guarded && stack[r]->localZOrder_ < 0; ++r) stack[r]->visit();
  for (; p < end && stack[p]->localZOrder_ < 0; ++p) stack[p]->visit();
  draw();
  for (; p < end; ++p) stack[p]->visit();
  for (; r < guarded; ++r) stack[r]->visit();
  renderer->popTransform();
}

// Follows the drawing order of visit() but includes hidden nodes. It runs over the live lists, so
// `f` must not add, remove or reorder children.
void Node::walk(const std::function<void(Node*)>& f) {
  std::size_t r = 0, p = 0;
  for (; r < children_.size() && children_[r]->localZOrder_ < 0; ++r) children_[r]->walk(f);
  for (; p < protectedChildren_.size() && protectedChildren_[p]->localZOrder_ < 0; ++p) protectedChildren_[p]->walk(f);
  f(this);
  for (; p < protectedChildren_.size(); ++p) protectedChildren_[p]->walk(f);
  for (; r < children_.size(); ++r) children_[r]->walk(f);
}

// The node holds one reference to its state. Null is allowed and leaves the node without one.
void Node::setGLProgramState(GLProgramState* state) {
  if (state == programState_) return;
  if (state) state->retain();
  safeRelease(programState_);
  programState_ = state;
}

void Node::setGLProgram(GLProgram* program) { setGLProgramState(program ? GLProgramState::create(program) : nullptr); }

GLProgram* Node::getGLProgram() const { return programState_ ? programState_->getGLProgram() : nullptr; }

std::string Node::getDescription() const {
  char text[64];
  std::snprintf(text, sizeof text, "<Node | Tag = %d", tag_);
  // Only the tag goes through the fixed buffer; the name is appended as a string and may have any
  // length. Gives, for example, "<Node | Tag = 7 | Name = hero>".
  return std::string(text) + (name_.empty() ? "" : " | Name = " + name_) + ">";
}

}  // namespace engine
