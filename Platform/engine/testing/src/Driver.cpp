/*
 * Runs the engine for tests by calling its singletons directly. The constructor resets them, then
 * installs the fake transport and a view; the destructor resets again before handing back the
 * default transport. Frames pass only in the step methods, one Director step each, while touches
 * and keys are dispatched inside the call that sends them. Node searches share one depth-first
 * walk, which starts at the running scene unless a node is given. Apart from the transport and the
 * touches by id a Driver holds no state, so two alive at once would act on the same engine.
 */
#include <engine/testing/Driver.hpp>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include <engine/Application.hpp>
#include <engine/AudioEngine.hpp>
#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/EditBox.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListener.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLView.hpp>
#include <engine/HttpClient.hpp>
#include <engine/LogCapture.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/ProtectedTexture.hpp>
#include <engine/Renderer.hpp>
#include <engine/Random.hpp>
#include <engine/Scene.hpp>
#include <engine/Scheduler.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/TextureCache.hpp>
#include <engine/TransitionScene.hpp>
#include <engine/UserDefault.hpp>

namespace engine::testing {
namespace {

// Names the node's dynamic type, falling back to the mangled name when demangling fails. `node`
// must not be null: typeid would throw.
std::string className(const Node* node) {
  int status = 0;
  const char* mangled = typeid(*node).name();
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  // The demangler allocates its result with malloc, so it is freed here, after the copy; freeing
  // null does nothing.
  std::free(name);
  return out;
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// The node's own child list: a node may redirect getChildren to one of its parts (a button to
// its container), which the walk reaches anyway through the protected children.
const std::vector<Node*>& ownChildren(Node* node) { return node->Node::getChildren(); }

// Depth first: a node before its children, its own children before the protected ones. The
// searches inherit this order, so it decides which of several matching nodes is found. A null
// start visits nothing.
void walkAll(Node* node, const std::function<bool(Node*)>& visit) {
  // Stops at the first node for which `visit` answers true.
  bool stop = false;
  // A std::function, so that the lambda can call itself. After a match the loops still open go on
  // calling `go`, which then returns at once.
  std::function<void(Node*)> go = [&](Node* n) {
    if (stop) return;
    if (visit(n)) {
      stop = true;
      return;
    }
    for (Node* c : ownChildren(n)) go(c);
    for (Node* c : n->getProtectedChildren()) go(c);
  };
  if (node) go(node);
}

}  // namespace

void Driver::resetEngine() {
  Director::getInstance()->reset();
  // Tests record unless they ask for pixels (enablePixels): no GL work for the others.
  Director::getInstance()->getRenderer()->setDrawingEnabled(false);
  Director::getInstance()->getRenderer()->setClearColor(Color4F(0, 0, 0, 1));
  Director::getInstance()->getRenderer()->setBatchingEnabled(true);
  GLView::resetRecords();
  auto* files = FileUtils::getInstance();
  files->purge();
  files->resetWriteCounts();
  TextureCache::getInstance()->removeAllTextures();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  AudioEngine::getInstance()->reset();
  UserDefault::getInstance()->reload();
  GLProgram::setCompileFailureForTesting(false);
  GLProgramCache::getInstance()->reset();
  ProtectedTexture::clearKey();
  auto* shared = NodeLoaderLibrary::getInstance();
  shared->purge();
  shared->registerDefaultNodeLoaders();
  Clock::useSystemClock();
  Clock::useSystemZone();
  // The seed of a default-constructed std::mt19937, so that random sequences repeat from one reset
  // to the next.
  Random::seed(std::mt19937::default_seed);
  // Comes last, so that anything the resets above logged is not counted in the next test.
  LogCapture::clear();
}

// The transport is shared with HttpClient and also kept here, so that `http()` can script it and
// read its requests.
Driver::Driver() : http_(std::make_shared<FakeHttpTransport>()) {
  LogCapture::setEcho(false);
  resetEngine();
  HttpClient::getInstance()->setTransport(http_);
  GLView::setDefaultFrameSize(Size(960, 640));
  auto* view = GLView::createWithRect("test", Rect(0, 0, 960, 640));
  Director::getInstance()->setOpenGLView(view);
  // 640 frame pixels over 320 design points make two pixels a point, to be reckoned with when a
  // world point is turned into a place for `pixelAt`.
  view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  // The view's creation is set-up, not something under test.
  GLView::resetRecords();
}

Driver::~Driver() {
  resetEngine();
  HttpClient::getInstance()->useDefaultTransport();
}

void Driver::setResourceRoot(const std::string& path) { FileUtils::getInstance()->setDefaultResourceRootPath(path); }
void Driver::setWritablePath(const std::string& path) {
  FileUtils::getInstance()->setWritablePath(path);
  // Reloaded after the path is set, so that the stored values are read with the new path in force.
  UserDefault::getInstance()->reload();
}

// Changes the default for views made later as well as the present view, if there is one.
void Driver::setFrameSize(float width, float height) {
  GLView::setDefaultFrameSize(Size(width, height));
  if (auto* view = Director::getInstance()->getOpenGLView()) view->setFrameSize(width, height);
}

void Driver::setDesignResolution(float width, float height, ResolutionPolicy policy) {
  if (auto* view = Director::getInstance()->getOpenGLView()) view->setDesignResolutionSize(width, height, policy);
}

void Driver::setContentScale(float factor) { Director::getInstance()->setContentScaleFactor(factor); }

bool Driver::launch(Application& application) { return application.launch(); }
void Driver::enterBackground(Application& application) { application.enterBackground(); }
void Driver::enterForeground(Application& application) { application.enterForeground(); }

void Driver::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
}

// Runs whole frames until the time is covered, so a part frame counts as one: 0.6 s in frames of
// 0.25 s takes 3. The sum is kept in double, with a small tolerance against an extra frame from
// rounding. `dt` must be above zero, or the sum never reaches `seconds`.
void Driver::stepFor(float seconds, float dt) {
  double done = 0;
  while (done + 1e-9 < seconds) {
    Director::getInstance()->step(dt);
    done += dt;
  }
}

bool Driver::stepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Director::getInstance()->step(dt);
  }
  // One more check after the last frame, so a condition met by that frame still counts. With
  // `maxFrames` 0 this is the only check.
  return done();
}

double Driver::time() const { return Director::getInstance()->getTotalTime(); }
std::uint64_t Driver::frames() const { return Director::getInstance()->getTotalFrames(); }
void Driver::post(std::function<void()> work) {
  Director::getInstance()->getScheduler()->runOnEngineThread(std::move(work));
}
void Driver::setClock(double secondsSinceEpoch) { Clock::setTime(secondsSinceEpoch); }
void Driver::advanceClock(double seconds) { Clock::advance(seconds); }
void Driver::setUtcOffset(int seconds) { Clock::setUtcOffset(seconds); }

void Driver::seedRandom(std::uint32_t seed) {
  Random::seed(seed);
  std::srand(seed);
}

// Creates the touch on first use of an id and hands out the same object afterwards, so the phases
// of one finger share their state. Map elements do not move, so the pointer given to the
// dispatcher stays good even if a listener begins a touch with another id.
Touch& Driver::touchFor(int id) { return touches_[id]; }

void Driver::touchBegan(const Vec2& world, int id) {
  Touch& t = touchFor(id);
  t.start(id, world);
  dispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, &t);
}

void Driver::touchMoved(const Vec2& world, int id) {
  Touch& t = touchFor(id);
  t.setTouchInfo(id, world);
  dispatcher()->dispatchTouch(EventTouch::EventCode::MOVED, &t);
}

void Driver::touchEnded(const Vec2& world, int id) {
  Touch& t = touchFor(id);
  t.setTouchInfo(id, world);
  dispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, &t);
}

void Driver::touchCancelled(const Vec2& world, int id) {
  Touch& t = touchFor(id);
  t.setTouchInfo(id, world);
  dispatcher()->dispatchTouch(EventTouch::EventCode::CANCELLED, &t);
}

void Driver::tap(const Vec2& world) {
  touchBegan(world);
  touchEnded(world);
}

void Driver::drag(const Vec2& from, const Vec2& to, int moves) {
  touchBegan(from);
  for (int i = 1; i <= moves; ++i) {
    // With 5 moves the fractions are 0.2, 0.4, 0.6, 0.8 and 1: the last move already stands at
    // `to`, where the touch then ends. With 0 moves the loop, and so the division, is skipped.
    const float f = static_cast<float>(i) / static_cast<float>(moves);
    touchMoved(from + (to - from) * f);
  }
  touchEnded(to);
}

// A plain name is a path of one part, so one search serves both.
bool Driver::tapNode(const std::string& nameOrPath) { return tapNode(findByPath(nameOrPath)); }

bool Driver::tapNode(Node* node) {
  if (!node) return false;
  tap(worldCenter(node));
  // Tells that the touches were sent, not that the node took them: only the point is dispatched,
  // never the node.
  return true;
}

void Driver::pressKey(EventKeyboard::KeyCode code) { dispatcher()->dispatchKey(code, true); }
void Driver::releaseKey(EventKeyboard::KeyCode code) { dispatcher()->dispatchKey(code, false); }

void Driver::back() {
  pressKey(EventKeyboard::KeyCode::KEY_BACK);
  releaseKey(EventKeyboard::KeyCode::KEY_BACK);
}

void Driver::editBegin(EditBox* box) {
  if (box) box->openKeyboard();
}
void Driver::editType(EditBox* box, const std::string& text) {
  if (box) box->typeText(text);
}
void Driver::editReturn(EditBox* box) {
  if (box) box->pressReturn();
}

Node* Driver::root() const {
  auto* director = Director::getInstance();
  if (TransitionScene* t = director->getTransition()) return t->getInScene();
  return director->getRunningScene();
}

// The start node is tested as well, so a search from a node can answer that node itself.
Node* Driver::findByName(const std::string& name, Node* from) const {
  Node* found = nullptr;
  walkAll(from ? from : root(), [&](Node* n) {
    if (n->getName() != name) return false;
    found = n;
    return true;
  });
  return found;
}

// Narrows the search part by part: each part's first match becomes the start for the next, and an
// earlier choice is not taken back when a later part is not found below it. For "a/b" the walk
// finds the first a, then the first b under it.
Node* Driver::findByPath(const std::string& path, Node* from) const {
  Node* at = from ? from : root();
  bool first = true;
  bool any = false;
  std::size_t start = 0;
  while (at) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are passed over, so "/a//b/" reads as "a/b".
    if (!part.empty()) {
      Node* below = nullptr;
      // The first part may name the start node itself; later parts lie strictly below.
      walkAll(at, [&](Node* n) {
        if ((n == at && !first) || n->getName() != part) return false;
        below = n;
        return true;
      });
      at = below;
      first = false;
      any = true;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // `any` stays false for a path without a single name, such as "" or "/", which would otherwise
  // answer the start node. A part not found has left `at` null.
  return any ? at : nullptr;
}

Node* Driver::findByTag(int tag, Node* from) const {
  Node* found = nullptr;
  walkAll(from ? from : root(), [&](Node* n) {
    if (n->getTag() != tag) return false;
    found = n;
    return true;
  });
  return found;
}

std::vector<Node*> Driver::findAll(const std::function<bool(Node*)>& test, Node* from) const {
  std::vector<Node*> out;
  walkAll(from ? from : root(), [&](Node* n) {
    if (test(n)) out.push_back(n);
    // Never stops the walk, so all matches are collected, in visit order.
    return false;
  });
  return out;
}

// Half the content size is the centre in node space: a 100 x 40 node converts (50, 20). The node's
// transforms then place it in the world.
Vec2 Driver::worldCenter(const Node* node) {
  const Size& s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

std::string Driver::dump(Node* from) const {
  std::ostringstream out;
  std::function<void(Node*, int)> line = [&](Node* n, int depth) {
    const Rect r = n->getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, n->getContentSize()));
    char text[256];
    // Text beyond the buffer is cut off, as with a very long node name; the class name and the
    // line end are written outside it, so each node still gets its own line.
    std::snprintf(text, sizeof text,
                  " '%s' tag=%d rect=(%g,%g,%g,%g) z=%d visible=%d opacity=%d running=%d paused=%d actions=%zu",
                  n->getName().c_str(), n->getTag(), static_cast<double>(r.origin.x), static_cast<double>(r.origin.y),
                  static_cast<double>(r.size.width), static_cast<double>(r.size.height), n->getLocalZOrder(),
                  n->isVisible(), n->getOpacity(), n->isRunning(), n->isPaused(), n->getNumberOfRunningActions());
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << className(n) << text << "\n";
    // Protected children are listed before the node's own, the other way round from the order in
    // which `walkAll` searches.
    for (Node* c : n->getProtectedChildren()) line(c, depth + 1);
    for (Node* c : ownChildren(n)) line(c, depth + 1);
  };
  if (Node* start = from ? from : root()) line(start, 0);
  return out.str();
}

std::vector<EventListener*> Driver::touchListeners() const {
  return dispatcher()->getListenersInDispatchOrder(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE));
}

const std::vector<AudioEngine::Call>& Driver::audioCalls() const { return AudioEngine::getInstance()->getCalls(); }
void Driver::clearAudioCalls() { AudioEngine::getInstance()->clearCalls(); }
std::size_t Driver::assertionCount() const { return LogCapture::assertionCount(); }
std::size_t Driver::logCount(const std::string& text, int priority) const { return LogCapture::count(text, priority); }
void Driver::clearLogs() { LogCapture::clear(); }

// The order matters: programs drop their compiled state first, the new context must exist before
// textures and programs are loaded into it, and the event goes out last, so that its listeners
// find the built-in programs ready. When nothing is drawn there is no context to replace, and only
// the programs and the event remain.
void Driver::fireRendererRecreated() {
  auto* cache = GLProgramCache::getInstance();
  Renderer* renderer = Director::getInstance()->getRenderer();
  cache->loseContextForTesting();
  if (renderer->isDrawing()) {
    renderer->loseContext();
    renderer->startDrawing();
    TextureCache::getInstance()->reloadAllTextures();
  }
  cache->reloadDefaultGLPrograms();
  dispatcher()->dispatchCustomEvent(EventDispatcher::EVENT_RENDERER_RECREATED);
}

bool Driver::enablePixels() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Enabled before the start, since `resetEngine` has switched drawing off; the next reset
  // switches it off again, so each test asks for itself.
  renderer->setDrawingEnabled(true);
  return renderer->startDrawing();
}

std::string Driver::pixelsUnavailableReason() const {
  const std::string& why = Director::getInstance()->getRenderer()->getDrawingFailure();
  // An empty failure text is taken to mean that drawing was never asked for, so the message still
  // gives a reason.
  return "no pixels: " + (why.empty() ? std::string("drawing is not enabled") : why) +
         " (tools/deps installs libegl-mesa0 and libgl1-mesa-dri)";
}

std::array<std::uint8_t, 4> Driver::pixelAt(int x, int y) const {
  const auto px = Director::getInstance()->getRenderer()->readPixels(x, y, 1, 1);
  return {px[0], px[1], px[2], px[3]};
}

}  // namespace engine::testing
