#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <engine/AffineTransform.hpp>
#include <engine/BlendFunc.hpp>
#include <engine/Color4F.hpp>
#include <engine/Mat4.hpp>
#include <engine/Rect.hpp>
#include <engine/Vertex.hpp>

namespace engine {

class CustomCommand;
class GLProgramState;
class Image;
class Texture2D;

/// Draws the frame with OpenGL ES 2 into an off-screen framebuffer of the GL view's frame size.
///
/// Nodes, visited in order, hand it triangles in world points with their material (texture,
/// program state, blend); clipping rectangles, render targets and custom commands go into the same
/// queue. `render()` runs the queue sorted by global z (stable, so visit order within a z):
/// consecutive triangles of one material (the same texture, program and blend, and a program state
/// without uniforms of its own, or the same state) become one draw call. A program state is
/// applied (its uniform callbacks run) once per draw call.
///
/// Drawing is switched on by the platform (the desktop runner; tests that want pixels) and needs a
/// usable EGL display. Without one, or while drawing is off (the default, so that tests without
/// pixels do no GL work), the renderer records: nodes keep their state, custom commands still run,
/// and the frame buffer reads back as the clear colour.
class Renderer {
 public:
  /// What the last frame drew (every render since the frame began).
  struct FrameStats {
    int drawCalls = 0;
    /// Draw calls that the queue's order forces: runs of one material not broken by a clip or a
    /// target change. Batching draws exactly these (unless a run overflows a vertex buffer).
    int materialRuns = 0;
    int triangles = 0;
  };
  /// An off-screen target (a render texture's framebuffer).
  struct Target {
    unsigned int framebuffer = 0;
    int width = 0;
    int height = 0;
    Mat4 projection;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- drawing or recording ---------------------------------------------------------------------
  /// Off by default (records only). On: the engine draws from the next frame with a GL view.
  void setDrawingEnabled(bool enabled);
  bool isDrawingEnabled() const { return drawingEnabled_; }
  /// Drawing is enabled and a GL context runs.
  bool isDrawing() const;
  /// Starts the GL context now if drawing is enabled: true when drawing. The first failure writes
  /// one warning line; `getDrawingFailure` says why.
  bool startDrawing();
  const std::string& getDrawingFailure() const;
  /// Destroys the GL context, as when a device loses it: every texture, program and framebuffer
  /// is gone until it is made again (`startDrawing` makes a new context).
  void loseContext();
  /// Off: one draw call per quad or triangle list (for comparisons).
  void setBatchingEnabled(bool enabled) { batching_ = enabled; }
  bool isBatchingEnabled() const { return batching_; }

  // --- the frame --------------------------------------------------------------------------------
  /// Binds the screen framebuffer (made or resized to the view's frame), clears it and resets the
  /// transform stack and the frame's figures. The director calls it before the visit.
  void beginFrame();
  /// Runs and forgets the queued commands (a command may queue more and render again).
  void render();
  const FrameStats& getFrameStats() const { return stats_; }
  int getRenderCount() const { return renders_; }
  std::size_t getQueuedCount() const;
  /// Forgets queued commands and stacks (tests, reset).
  void clearQueue();

  // --- what nodes hand in during the visit ----------------------------------------------------
  /// The model-view transform of the node being visited (world points from its space).
  const AffineTransform& getTransform() const { return transforms_.back(); }
  void pushTransform(const AffineTransform& nodeToParent);
  void popTransform();
  /// The projection of the target being filled (the window's, or a render texture's).
  Mat4 getProjection() const;
  /// Quads of four vertices each (bottom left, bottom right, top left, top right).
  void drawQuads(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* quads,
                 std::size_t quadCount);
  void drawTriangles(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                     std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount);
  /// Clips what follows to a rectangle in world points (within the enclosing clip) until `popScissor`.
  void pushScissor(const Rect& worldRect);
  void popScissor();
  /// What follows, until `endTarget`, draws into `target`.
  void beginTarget(const Target& target);
  void clearTarget(const Color4F& color);
  void endTarget();
  /// Queues a command for the next render (the caller keeps it alive until then).
  void addCommand(CustomCommand* command);

  // --- the screen -------------------------------------------------------------------------------
  void setClearColor(const Color4F& color) { clearColor_ = color; }
  const Color4F& getClearColor() const { return clearColor_; }
  /// RGBA bytes of a region of the screen framebuffer (frame pixels), bottom row first as GL reads.
  std::vector<std::uint8_t> readPixels(int x, int y, int width, int height) const;
  /// The whole screen, top row first (the caller owns one reference); null when not drawing.
  Image* newScreenImage() const;

  /// The GL name of the screen's framebuffer (0 while not drawing).
  unsigned int getScreenFramebuffer() const;

 private:
  struct State;
  std::unique_ptr<State> gl_;
  std::vector<AffineTransform> transforms_;
  std::vector<Mat4> projections_;
  Color4F clearColor_{0, 0, 0, 1};
  FrameStats stats_;
  int renders_ = 0;
  bool drawingEnabled_ = false;
  bool batching_ = true;
};

}  // namespace engine
