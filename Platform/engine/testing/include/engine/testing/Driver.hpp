#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <engine/AudioEngine.hpp>
#include <engine/EventKeyboard.hpp>
#include <engine/Node.hpp>
#include <engine/ResolutionPolicy.hpp>
#include <engine/Touch.hpp>
#include <engine/testing/FakeHttpTransport.hpp>

namespace engine {
class Application;
class EditBox;
class EventListener;
}  // namespace engine

namespace engine::testing {

/// Drives the engine from tests, frame by frame.
///
/// Construction resets every engine singleton to a fresh process's state, installs the fake
/// HTTP transport, a 960 x 640 frame and a 480 x 320 fixed-height design resolution, and
/// silences the stderr echo of the log (the capture still records). Destruction resets again.
/// Touches go through the normal dispatch, at world points or at a node's world centre.
class Driver {
 public:
  static constexpr float FRAME = 1.0f / 60;

  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Every engine singleton back to a fresh process's state (also usable without a Driver).
  static void resetEngine();

  // --- set-up -------------------------------------------------------------------------------
  void setResourceRoot(const std::string& path);
  void setWritablePath(const std::string& path);
  void setFrameSize(float width, float height);
  void setDesignResolution(float width, float height, ResolutionPolicy policy = ResolutionPolicy::FIXED_HEIGHT);
  void setContentScale(float factor);
  bool launch(Application& application);
  void enterBackground(Application& application);
  void enterForeground(Application& application);

  // --- time ---------------------------------------------------------------------------------
  void step(int frames = 1, float dt = FRAME);
  void stepFor(float seconds, float dt = FRAME);
  /// Steps until `done` answers true (checked before each frame); false after `maxFrames`.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = FRAME);
  double time() const;
  std::uint64_t frames() const;
  /// Queues work for the engine thread (any thread).
  static void post(std::function<void()> work);
  void setClock(double secondsSinceEpoch);
  void advanceClock(double seconds);
  void setUtcOffset(int seconds);
  /// Seeds the engine's MT19937 and the C library's rand.
  void seedRandom(std::uint32_t seed);

  // --- input ----------------------------------------------------------------------------------
  void touchBegan(const Vec2& world, int id = 0);
  /// Reported also when the place is unchanged (devices repeat moves: the touch's delta is
  /// then zero).
  void touchMoved(const Vec2& world, int id = 0);
  void touchEnded(const Vec2& world, int id = 0);
  void touchCancelled(const Vec2& world, int id = 0);
  void tap(const Vec2& world);
  /// Began at `from`, `moves` moves on the way, ended at `to`.
  void drag(const Vec2& from, const Vec2& to, int moves = 5);
  /// Taps the node found by name or path at its world centre; false when there is none.
  bool tapNode(const std::string& nameOrPath);
  bool tapNode(Node* node);
  void pressKey(EventKeyboard::KeyCode code);
  void releaseKey(EventKeyboard::KeyCode code);
  /// Press and release of the back key (6).
  void back();
  void editBegin(EditBox* box);
  void editType(EditBox* box, const std::string& text);
  void editReturn(EditBox* box);

  // --- finding and reading ------------------------------------------------------------------
  /// The running scene (the incoming one during a transition).
  Node* root() const;
  /// The first node in visit order with the name, protected children included.
  Node* findByName(const std::string& name, Node* from = nullptr) const;
  /// "a/b/c": c found below b found below a, each anywhere in the subtree.
  Node* findByPath(const std::string& path, Node* from = nullptr) const;
  Node* findByTag(int tag, Node* from = nullptr) const;
  std::vector<Node*> findAll(const std::function<bool(Node*)>& test, Node* from = nullptr) const;
  template <typename T>
  T* findByClass(Node* from = nullptr) const {
    auto all = findAll([](Node* n) { return dynamic_cast<T*>(n) != nullptr; }, from);
    return all.empty() ? nullptr : dynamic_cast<T*>(all.front());
  }
  static Vec2 worldCenter(const Node* node);
  /// One line per node: class, name, tag, world rect, z, visible, opacity, running, paused,
  /// running actions; indented by depth.
  std::string dump(Node* from = nullptr) const;
  /// Touch listeners in dispatch order.
  std::vector<EventListener*> touchListeners() const;

  // --- records ------------------------------------------------------------------------------
  const std::vector<AudioEngine::Call>& audioCalls() const;
  void clearAudioCalls();
  FakeHttpTransport& http() { return *http_; }
  std::size_t assertionCount() const;
  std::size_t logCount(const std::string& text, int priority = -1) const;
  void clearLogs();
  /// A lost GL context: every cached program loses its compiled state; while drawing, the GL
  /// context is destroyed and a new one made, and the textures are loaded again; the engine
  /// rebuilds its built-in programs, then "event_renderer_recreated" is dispatched (other owners
  /// rebuild theirs).
  void fireRendererRecreated();

  // --- pixels ---------------------------------------------------------------------------------
  /// The driver records by default (no GL). This draws for real from now on: true when the
  /// renderer draws; false with the reason in `pixelsUnavailableReason()` when EGL is unusable.
  bool enablePixels();
  std::string pixelsUnavailableReason() const;
  /// The frame pixel (x, y) from the bottom left, RGBA, as last drawn.
  std::array<std::uint8_t, 4> pixelAt(int x, int y) const;

 private:
  Touch& touchFor(int id);

  std::shared_ptr<FakeHttpTransport> http_;
  std::map<int, Touch> touches_;
};

}  // namespace engine::testing
