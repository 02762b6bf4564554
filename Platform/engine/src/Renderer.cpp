/*
 * Collects drawing commands during a frame and replays them through GL in as few draw calls as the
 * order allows. beginFrame prepares the screen framebuffer and viewport, submissions then append
 * to the queue on top of a stack, and render takes the whole queue and lets a Runner walk it,
 * descending into a queue of its own for each render target. Neighbouring triangles that share a
 * material are joined twice, first on submission and again when the batch is built. Without a
 * usable context the renderer only records: matrices are still tracked and custom commands still
 * run, but triangles, clips and clears are not queued.
 */
#include <engine/Renderer.hpp>

#include <algorithm>
#include <cmath>

#include <engine/CustomCommand.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/GLView.hpp>
#include <engine/Image.hpp>
#include <engine/Log.hpp>
#include <engine/Texture2D.hpp>

#include "render/GL.hpp"
#include "render/GLContext.hpp"

namespace engine {
namespace {

using render::GLContext;

// Attribute locations bound in every program before it links (GLProgram).
constexpr GLuint kPosition = 0, kColor = 1, kTexCoord = 2;
// Indices are 16 bits: a batch holds at most this many vertices.
constexpr std::size_t kMaxBatchVertices = 65535;

// Maps points with the origin at the bottom left to the range -1 to 1: for a width of 800, x = 0
// gives -1, 400 gives 0 and 800 gives 1. The last row is untouched, so w stays 1, which
// texelForPixel relies on.
Mat4 ortho(float width, float height) {
  Mat4 m;
  m.at(0, 0) = 2.0f / width;
  m.at(1, 1) = 2.0f / height;
  m.at(2, 2) = -1.0f / 1024.0f;
  m.at(0, 3) = -1.0f;
  m.at(1, 3) = -1.0f;
  return m;
}

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Two states without uniforms of their own differ in nothing that is sent to the program, so their
// triangles may share a draw call.
bool plainState(const GLProgramState* s) { return !s->hasOwnUniforms(); }

// The window in points onto the whole target.
Mat4 windowProjection() {
  const Size win = Director::getInstance()->getWinSize();
  // A window without a size gets the default matrix, which avoids a division by zero.
  return win.width > 0 && win.height > 0 ? ortho(win.width, win.height) : Mat4();
}

}  // namespace

// Everything that outlives a single call: the queue being filled, the GL objects, and the values
// of the render in progress. A render started from inside a custom command shares the last group,
// which is why render saves and restores it.
struct Renderer::State {
  enum class Kind { Triangles, Custom, ScissorPush, ScissorPop, Group, Clear };
  // Refers to its geometry by offsets into the vectors of Queued, so sorting the commands moves no
  // vertices. Copying a command does not retain anything: the references are taken once on
  // submission and dropped once in Queued::release.
  struct Command {
    Kind kind = Kind::Triangles;
    float z = 0;
    Texture2D* texture = nullptr;     // retained
    GLProgramState* state = nullptr;  // retained
    BlendFunc blend;
    // Stored indices count from firstVertex, not from the start of the shared vertex vector.
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // Borrowed, not retained: the command object has to stay alive until the queue has been
    // rendered or cleared.
    CustomCommand* custom = nullptr;
    Rect rect;
    int group = 0;
    Target target;
    Color4F color;
  };
  // What is queued for the next render: queue 0 is the screen's, each render target has its own.
  struct Queued {
    // The 1 is a count here: one empty queue, so index 0 exists from the start.
    std::vector<std::vector<Command>> queues{1};
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Drops the references and empties the vectors but keeps their memory, and leaves a single
    // empty queue as the stack of queue indices expects.
    void release() {
      for (auto& q : queues) {
        for (Command& c : q) {
          if (c.texture) c.texture->release();
          if (c.state) c.state->release();
        }
      }
      queues.resize(1);
      queues[0].clear();
      vertices.clear();
      indices.clear();
    }
  };
  struct Scissor {
    bool enabled = false;
    GLint x = 0, y = 0;
    GLsizei w = 0, h = 0;
  };

  Queued queued;
  // The last entry is the queue that receives submissions. The bottom entry 0, the screen, is
  // never popped.
  std::vector<int> queueStack{0};

  // GL objects, valid while made under the current context generation.
  unsigned int generation = 0;
  // whiteTexture is bound for commands without a texture, so that one shader can serve both kinds
  // and the sampled value is plain white.
  GLuint screenFramebuffer = 0, screenTexture = 0, vertexBuffer = 0, indexBuffer = 0, whiteTexture = 0;
  int screenWidth = 0, screenHeight = 0;
  bool warned = false;
  bool programsCompiled = false;  // the recorded programs were compiled since drawing was enabled

  // While rendering.
  GLint viewport[4] = {0, 0, 0, 0};
  Mat4 projection;
  // The last entry is in force. Entries are stored already cut down to the clip around them, so a
  // pop only has to go back one entry.
  std::vector<Scissor> scissors;
  // Points into the queue being run, which therefore must not grow or be sorted while commands
  // wait here.
  std::vector<const Command*> batch;
  std::size_t batchVertexCount = 0;  // the vertices of `batch`
  std::vector<Vertex> batchVertices;
  std::vector<std::uint16_t> batchIndices;
  const Command* runHead = nullptr;  // the first command of the current material run
  int depth = 0;                     // renders in progress (a custom command may render again)

  struct Runner;

  // Generation 0 means that no objects have been made yet.
  bool valid() const {
    return generation != 0 && generation == GLContext::get().generation() && GLContext::get().isCurrent();
  }

  void makeObjects() {
    if (!valid()) {
      generation = GLContext::get().generation();
      // The old names are forgotten, not deleted: they went with their context, and the new one
      // may reuse the same numbers.
      screenFramebuffer = screenTexture = vertexBuffer = indexBuffer = whiteTexture = 0;
      screenWidth = screenHeight = 0;
      glGenBuffers(1, &vertexBuffer);
      glGenBuffers(1, &indexBuffer);
      glGenTextures(1, &whiteTexture);
      glBindTexture(GL_TEXTURE_2D, whiteTexture);
      const std::uint8_t white[4] = {255, 255, 255, 255};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      // The default minification filter needs mipmaps; a texture that has a single level would be
      // incomplete without this.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
  }

  void makeScreen(int width, int height) {
    makeObjects();
    // Unchanged size keeps the texture and its framebuffer. This path binds nothing, so the caller
    // binds the framebuffer itself.
    if (width == screenWidth && height == screenHeight && screenFramebuffer) return;
    if (screenFramebuffer) glDeleteFramebuffers(1, &screenFramebuffer);
    if (screenTexture) glDeleteTextures(1, &screenTexture);
    glGenTextures(1, &screenTexture);
    glBindTexture(GL_TEXTURE_2D, screenTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &screenFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTexture, 0);
    screenWidth = width;
    screenHeight = height;
  }
};

Renderer::Renderer() : gl_(std::make_unique<State>()) {
  // Both stacks begin with one entry and the pops never remove it, so back() can be used without a
  // check.
  transforms_.push_back(AffineTransform::IDENTITY);
  projections_.push_back(Mat4());
}

// Commands that were queued but never rendered still hold references to their textures and states.
Renderer::~Renderer() { gl_->queued.release(); }

// --- drawing or recording -----------------------------------------------------------------------

void Renderer::setDrawingEnabled(bool enabled) {
  // Setting the same value again must not throw away what is queued.
  if (drawingEnabled_ == enabled) return;
  drawingEnabled_ = enabled;
  // Programs may be created while drawing is off, so the recorded ones are compiled again at the
  // next start.
  gl_->programsCompiled = false;
  clearQueue();
}

// Only reports the state, whereas startDrawing can also create the context. Submissions test this,
// so triangles sent before the first successful start are dropped.
bool Renderer::isDrawing() const { return drawingEnabled_ && GLContext::get().isCurrent(); }

bool Renderer::startDrawing() {
  if (!drawingEnabled_) return false;
  if (GLContext::get().isCurrent()) {
    // Drawing was switched off and on again while the context stayed alive: no new context is
    // started, but the programs recorded meanwhile still need compiling.
    if (!gl_->programsCompiled) {
      gl_->programsCompiled = true;
      GLProgramCache::getInstance()->compileRecordedPrograms();
    }
    return true;
  }
  if (!GLContext::get().start()) {
    // Each later frame comes through here again, so the flag keeps the log to a single warning.
    if (!gl_->warned) {
      gl_->warned = true;
      logWithPriority(LogPriority::Warn, kLogTag,
                      "Renderer: no usable EGL display (%s); nothing is drawn, only recorded",
                      GLContext::get().failure().c_str());
    }
    return false;
  }
  // Programs compiled while the engine only recorded are compiled for real now.
  gl_->programsCompiled = true;
  GLProgramCache::getInstance()->compileRecordedPrograms();
  return true;
}

const std::string& Renderer::getDrawingFailure() const {
  // Static because the function returns a reference.
  static const std::string disabled = "drawing is disabled";
  return drawingEnabled_ ? GLContext::get().failure() : disabled;
}

void Renderer::loseContext() {
  // The references are dropped first, so that destructors they trigger run while the context still
  // exists.
  clearQueue();
  GLContext::get().destroy();
}

// --- the frame ----------------------------------------------------------------------------------

void Renderer::beginFrame() {
  stats_ = FrameStats();
  // Both stacks are rebuilt, so a push left open in the last frame does not carry over.
  transforms_.assign(1, AffineTransform::IDENTITY);
  GLView* view = Director::getInstance()->getOpenGLView();
  const Size win = Director::getInstance()->getWinSize();
  projections_.assign(1, windowProjection());
  // The matrices above are set even without a view or context, because recording uses them as
  // well.
  if (!view || !startDrawing()) return;
  const int width = static_cast<int>(view->getFrameSize().width);
  const int height = static_cast<int>(view->getFrameSize().height);
  if (width <= 0 || height <= 0) return;
  gl_->makeScreen(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->screenFramebuffer);
  // The window in the frame: the resolution policy may leave borders.
  const float drawnWidth = win.width * view->getScaleX(), drawnHeight = win.height * view->getScaleY();
  // Centres the window in the frame: a window drawn 800 wide in a frame of 1000 starts at (1000 -
  // 800) / 2 = 100. render reads this viewport back from GL, so it has to be set before the frame
  // is rendered.
  glViewport(static_cast<GLint>(std::lround((static_cast<float>(width) - drawnWidth) / 2)),
             static_cast<GLint>(std::lround((static_cast<float>(height) - drawnHeight) / 2)),
             static_cast<GLsizei>(std::lround(drawnWidth)), static_cast<GLsizei>(std::lround(drawnHeight)));
  // glClear ignores the viewport but obeys the scissor box; with the scissor off, the borders are
  // cleared too.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Counts commands, not quads: a run of quads merged by drawTriangles counts as one.
std::size_t Renderer::getQueuedCount() const {
  std::size_t n = 0;
  for (const auto& q : gl_->queued.queues) n += q.size();
  return n;
}

void Renderer::clearQueue() {
  gl_->queued.release();
  // The queues of open targets are gone, so submissions must go to queue 0 again.
  gl_->queueStack.assign(1, 0);
  transforms_.assign(1, AffineTransform::IDENTITY);
  projections_.resize(1);
}

// Inside a target the pushed projection applies. Outside, it is computed afresh, so a window size
// changed since beginFrame is taken into account.
Mat4 Renderer::getProjection() const { return projections_.size() > 1 ? projections_.back() : windowProjection(); }

void Renderer::pushTransform(const AffineTransform& nodeToParent) {
  // Stores the product with the parent transform, so the top is always node to world and a pop
  // needs no inverse.
  transforms_.push_back(transforms_.back().concat(nodeToParent));
}

void Renderer::popTransform() {
  if (transforms_.size() > 1) transforms_.pop_back();
}

// --- submission ---------------------------------------------------------------------------------

void Renderer::drawQuads(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* quads,
                         std::size_t quadCount) {
  if (quadCount == 0 || !isDrawing()) return;
  // Scratch space kept between calls so that its memory is reused.
  static thread_local std::vector<std::uint16_t> indices;
  indices.resize(quadCount * 6);
  for (std::size_t q = 0; q < quadCount; ++q) {
    // Wraps beyond 16384 quads, but drawTriangles refuses more than 65535 vertices before it looks
    // at the indices. The largest call accepted is thus 16383 quads, or 65532 vertices.
    const auto base = static_cast<std::uint16_t>(q * 4);
    // Corners come as bottom left, bottom right, top left, top right. The second quad has base 4
    // and becomes 4, 5, 6 and 6, 5, 7. texelForPixel recognises exactly this pattern.
    const std::uint16_t six[6] = {base,
                                  static_cast<std::uint16_t>(base + 1),
                                  static_cast<std::uint16_t>(base + 2),
                                  static_cast<std::uint16_t>(base + 2),
                                  static_cast<std::uint16_t>(base + 1),
                                  static_cast<std::uint16_t>(base + 3)};
    std::copy(six, six + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  drawTriangles(texture, state, blend, quads, quadCount * 4, indices.data(), indices.size());
}

void Renderer::drawTriangles(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                             std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0 || !isDrawing()) return;
  if (!state || vertexCount > kMaxBatchVertices) return;
  GLProgram* program = state->getGLProgram();
  if (!program || !program->isUsable()) {
    // A node whose program did not compile (or was not rebuilt after a lost context) is skipped.
    if (program && program->markUnusableReported()) {
      ENGINE_ASSERT(false, "a node's GL program is not usable (compilation failed or not rebuilt); it is not drawn");
    }
    return;
  }
  auto& q = gl_->queued;
  auto& queue = q.queues[static_cast<std::size_t>(gl_->queueStack.back())];
  // Triangles of the material that was queued last extend its command (one command per run of
  // quads, not per quad; the draw calls are the same).
  if (!queue.empty()) {
    State::Command& last = queue.back();
    // Besides the same material, the last command's ranges must end where the shared vectors end.
    // After a target has added vertices in between, the outer queue's last command no longer does,
    // and a new command is begun.
    if (last.kind == State::Kind::Triangles && last.texture == texture && last.state == state && last.blend == blend &&
        last.firstVertex + last.vertexCount == q.vertices.size() &&
        last.firstIndex + last.indexCount == q.indices.size() && last.vertexCount + vertexCount <= kMaxBatchVertices) {
      // New indices are shifted past the vertices already in the command: after one quad, 0 to 3
      // become 4 to 7. No reference is taken, since the command already holds its texture and
      // state.
      const auto base = static_cast<std::uint16_t>(last.vertexCount);
      q.vertices.insert(q.vertices.end(), vertices, vertices + vertexCount);
      for (std::size_t i = 0; i < indexCount; ++i) q.indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
      last.vertexCount += static_cast<std::uint32_t>(vertexCount);
      last.indexCount += static_cast<std::uint32_t>(indexCount);
      return;
    }
  }
  State::Command c;
  c.kind = State::Kind::Triangles;
  c.texture = texture;
  c.state = state;
  c.blend = blend;
  c.firstVertex = static_cast<std::uint32_t>(q.vertices.size());
  c.vertexCount = static_cast<std::uint32_t>(vertexCount);
  c.firstIndex = static_cast<std::uint32_t>(q.indices.size());
  c.indexCount = static_cast<std::uint32_t>(indexCount);
  q.vertices.insert(q.vertices.end(), vertices, vertices + vertexCount);
  q.indices.insert(q.indices.end(), indices, indices + indexCount);
  // Keeps both alive until the queue is released, even if the node that submitted them is
  // destroyed before the render.
  if (texture) texture->retain();
  state->retain();
  queue.push_back(c);
}

void Renderer::pushScissor(const Rect& worldRect) {
  if (!isDrawing()) return;
  State::Command c;
  c.kind = State::Kind::ScissorPush;
  // Kept in world points; the conversion to pixels waits for the render, when the projection and
  // viewport of the target are known.
  c.rect = worldRect;
  gl_->queued.queues[static_cast<std::size_t>(gl_->queueStack.back())].push_back(c);
}

void Renderer::popScissor() {
  if (!isDrawing()) return;
  State::Command c;
  c.kind = State::Kind::ScissorPop;
  gl_->queued.queues[static_cast<std::size_t>(gl_->queueStack.back())].push_back(c);
}

void Renderer::beginTarget(const Target& target) {
  // Pushed while recording as well, so that getProjection and the pop in endTarget work the same
  // in both modes.
  projections_.push_back(target.projection);
  if (!isDrawing()) return;
  auto& q = gl_->queued;
  State::Command c;
  c.kind = State::Kind::Group;
  // The index that the queue added below will get: the first target of a frame is 1. It has to be
  // read before the queue is added.
  c.group = static_cast<int>(q.queues.size());
  c.target = target;
  q.queues[static_cast<std::size_t>(gl_->queueStack.back())].push_back(c);
  q.queues.emplace_back();
  // From here until endTarget, submissions land in the target's own queue. Nested targets stack in
  // the same way.
  gl_->queueStack.push_back(c.group);
}

void Renderer::clearTarget(const Color4F& color) {
  // Queued like a draw, so it wipes what was queued before it in this target and not what follows.
  if (!isDrawing()) return;
  State::Command c;
  c.kind = State::Kind::Clear;
  c.color = color;
  gl_->queued.queues[static_cast<std::size_t>(gl_->queueStack.back())].push_back(c);
}

void Renderer::endTarget() {
  if (projections_.size() > 1) projections_.pop_back();
  if (!isDrawing()) return;
  if (gl_->queueStack.size() > 1) gl_->queueStack.pop_back();
}

void Renderer::addCommand(CustomCommand* command) {
  // There is no test for drawing here: callbacks are queued and run even when the renderer only
  // records.
  if (!command) return;
  State::Command c;
  c.kind = State::Kind::Custom;
  c.custom = command;
  // Other commands keep z = 0. A custom command with z = 1 thus runs after all triangles of its
  // queue, and after the scissor pops too, so it leaves the clip it was queued in. The order does
  // not reach across queues.
  c.z = command->getGlobalZOrder();
  gl_->queued.queues[static_cast<std::size_t>(gl_->queueStack.back())].push_back(c);
}

// --- rendering ----------------------------------------------------------------------------------

struct Renderer::State::Runner {
  // Plays one Queued. The batch and the current clip live in gl, so nested groups continue with
  // the same ones.
  Renderer::State& gl;
  Renderer::State::Queued& work;
  Renderer::FrameStats& stats;
  bool batching;
  // Fixed for the whole render, so a callback that changes the context does not switch modes
  // halfway.
  bool drawing;

  using Command = Renderer::State::Command;
  using Kind = Renderer::State::Kind;

  // Different states match only if both are plain and use the same program, because flush applies
  // just the first command's state to the whole batch.
  static bool sameMaterial(const Command& a, const Command& b) {
    if (a.texture != b.texture || !(a.blend == b.blend)) return false;
    if (a.state == b.state) return true;
    return plainState(a.state) && plainState(b.state) && a.state->getGLProgram() == b.state->getGLProgram();
  }

  // The next triangles then start a new material run even if their material is the same.
  void breakRun() { gl.runHead = nullptr; }

  // Draws the waiting batch with the material of its first command. It must be called before any
  // change of target, clip or projection, since the batch has to be drawn under the values it was
  // queued with.
  void flush() {
    if (gl.batch.empty()) return;
    const Command& first = *gl.batch.front();
    GLProgram* program = first.state->getGLProgram();
    // When the program cannot be used, the batch is dropped without drawing. Uniforms are set
    // after use() because GL writes them to the program in use, and the state's own come after the
    // built-in ones.
    if (program->use()) {
      program->setUniformsForBuiltins(gl.projection);
      first.state->apply();
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, first.texture ? first.texture->getName() : gl.whiteTexture);
      // Decided per batch, since the same texture can be drawn one to one in one batch and scaled
      // in the next.
      if (first.texture) first.texture->setNearestSampling(texelForPixel());
      // (one, zero) replaces what is under it: blending off gives the same pixels without reading them.
      if (first.blend.src == GL_ONE && first.blend.dst == GL_ZERO) {
        glDisable(GL_BLEND);
      } else {
        glEnable(GL_BLEND);
        glBlendFunc(first.blend.src, first.blend.dst);
      }
      gl.batchVertices.clear();
      gl.batchIndices.clear();
      for (const Command* c : gl.batch) {
        // Shifts each command's indices to its place in the batch: behind 8 vertices, index 3
        // becomes 11. The sum fits in 16 bits because run flushes before a batch passes
        // kMaxBatchVertices.
        const auto base = static_cast<std::uint16_t>(gl.batchVertices.size());
        gl.batchVertices.insert(gl.batchVertices.end(), work.vertices.begin() + c->firstVertex,
                                work.vertices.begin() + c->firstVertex + c->vertexCount);
        for (std::uint32_t i = 0; i < c->indexCount; ++i) {
          gl.batchIndices.push_back(static_cast<std::uint16_t>(base + work.indices[c->firstIndex + i]));
        }
      }
      // The buffer must be bound before the attribute pointers are set: they are offsets into
      // whichever array buffer is bound at that moment.
      glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.batchVertices.size() * sizeof(Vertex)),
                   gl.batchVertices.data(), GL_STREAM_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.batchIndices.size() * sizeof(std::uint16_t)),
                   gl.batchIndices.data(), GL_STREAM_DRAW);
      glEnableVertexAttribArray(kPosition);
      glEnableVertexAttribArray(kColor);
      glEnableVertexAttribArray(kTexCoord);
      glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, x)));
      // Normalised, so byte 255 reaches the shader as 1.0.
      glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
      glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, u)));
      const auto count = static_cast<GLsizei>(gl.batchIndices.size());
      if (batching) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
      } else {
        // One call per quad (six indices), for comparisons with batching.
        for (GLsizei i = 0; i < count; i += 6) {
          // The last argument is an offset in bytes: the second quad starts at index 6, which is
          // byte 12. A count that is no multiple of six ends with a shorter call: 15 indices give
          // 6, 6 and 3.
          glDrawElements(GL_TRIANGLES, std::min<GLsizei>(6, count - i), GL_UNSIGNED_SHORT,
                         reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i) * sizeof(std::uint16_t)));
          ++stats.drawCalls;
        }
      }
      stats.triangles += count / 3;
    }
    // Emptied even when nothing was drawn, so a failing program does not pass its commands on to
    // the next batch.
    gl.batch.clear();
    gl.batchVertexCount = 0;
  }

  // Whether the batch is quads that lay their texels one for one on whole pixels, axis-aligned
  // (flipped or turned a quarter allowed). Every pixel centre then falls on a texel centre, where
  // linear sampling reads that texel alone: nearest sampling gives the same pixels for less work.
  // Positions within 1/1024 of a pixel are whole (the rasteriser snaps to 1/256).
  bool texelForPixel() const {
    // Needs a batch with a texture, which flush checks first. Reading the first command is enough
    // because a batch shares one texture.
    const Texture2D* texture = gl.batch.front()->texture;
    const float tw = static_cast<float>(texture->getPixelsWide()), th = static_cast<float>(texture->getPixelsHigh());
    // Points to the target's pixels: the projection (a 2D one: w stays 1) and the viewport.
    const Mat4& m = gl.projection;
    if (m.at(3, 0) != 0 || m.at(3, 1) != 0 || m.at(3, 3) != 1) return false;
    const float sx = 0.5f * static_cast<float>(gl.viewport[2]), sy = 0.5f * static_cast<float>(gl.viewport[3]);
    const float ox = static_cast<float>(gl.viewport[0]) + sx, oy = static_cast<float>(gl.viewport[1]) + sy;
    // Folds projection and viewport into one affine step. With an 800 point window in a viewport
    // 800 wide starting at 100, sx is 400, ox is 500, xa is 1 and xc is 100, so x = 10 lands on
    // pixel 110.
    const float xa = m.at(0, 0) * sx, xb = m.at(0, 1) * sx, xc = m.at(0, 3) * sx + ox;
    const float ya = m.at(1, 0) * sy, yb = m.at(1, 1) * sy, yc = m.at(1, 3) * sy + oy;
    auto whole = [](float& v) {
      const float r = std::round(v);
      // Written as a negated comparison so that NaN is refused too. Accepted values are replaced
      // by the rounded ones, which lets the tests below compare with ==.
      if (!(std::fabs(v - r) <= 1.0f / 1024)) return false;
      v = r;
      return true;
    };
    for (const Command* c : gl.batch) {
      // Anything that cannot be a list of quads keeps the texture's normal sampling.
      if (c->vertexCount % 4 != 0 || c->indexCount != c->vertexCount / 4 * 6) return false;
      const Vertex* v = work.vertices.data() + c->firstVertex;
      const std::uint16_t* index = work.indices.data() + c->firstIndex;
      for (std::uint32_t q = 0; q < c->vertexCount / 4; ++q, v += 4, index += 6) {
        const auto b = static_cast<std::uint16_t>(q * 4);
        // Other index orders are refused even if they would cover the same quad; that costs speed,
        // not correctness.
        if (index[0] != b || index[1] != b + 1 || index[2] != b + 2 || index[3] != b + 2 || index[4] != b + 1 ||
            index[5] != b + 3) {
          return false;
        }
        float x[4], y[4], u[4], t[4];  // bottom left, bottom right, top left, top right
        for (int i = 0; i < 4; ++i) {
          x[i] = xa * v[i].x + xb * v[i].y + xc;
          y[i] = ya * v[i].x + yb * v[i].y + yc;
          u[i] = v[i].u * tw;
          t[i] = v[i].v * th;
          if (!whole(x[i]) || !whole(y[i]) || !whole(u[i]) || !whole(t[i])) return false;
        }
        // Left and right edges must be vertical and top and bottom edges horizontal, which
        // excludes rotated or skewed quads.
        if (x[0] != x[2] || x[1] != x[3] || y[0] != y[1] || y[2] != y[3]) return false;
        const float w = std::fabs(x[1] - x[0]), h = std::fabs(y[2] - y[0]);
        // Texel and pixel extents must agree: 32 texels across 32 pixels pass, across 64 they do
        // not. Absolute values let flipped quads through.
        const bool straight = u[0] == u[2] && u[1] == u[3] && t[0] == t[1] && t[2] == t[3] &&
                              std::fabs(u[1] - u[0]) == w && std::fabs(t[2] - t[0]) == h;
        // For a quarter turn the texture's v runs along the quad's width and u along its height,
        // so the extents are compared crosswise.
        const bool turned = u[0] == u[1] && u[2] == u[3] && t[0] == t[2] && t[1] == t[3] &&
                            std::fabs(t[1] - t[0]) == w && std::fabs(u[2] - u[0]) == h;
        if (!straight && !turned) return false;
      }
    }
    return true;
  }

  void applyScissor() {
    // Relies on the bottom entry, which is disabled and stands for no clip.
    const auto& s = gl.scissors.back();
    if (!s.enabled) {
      glDisable(GL_SCISSOR_TEST);
      return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.x, s.y, s.w, s.h);
  }

  // A rectangle in world points as framebuffer pixels under the current projection and viewport.
  Renderer::State::Scissor toPixels(const Rect& r) const {
    float a[4], b[4];
    // Two opposite corners are enough as long as the projection does not rotate.
    gl.projection.transformVector(r.getMinX(), r.getMinY(), 0, 1, a);
    gl.projection.transformVector(r.getMaxX(), r.getMaxY(), 0, 1, b);
    // Takes -1 to 1 onto the viewport: 0 in a viewport starting at 100 and 800 wide gives 100 +
    // 0.5 * 800 = 500.
    auto px = [&](float ndc, int axis) { return gl.viewport[axis] + (ndc + 1) * 0.5f * gl.viewport[axis + 2]; };
    // A projection that mirrors an axis swaps the corners, hence the minimum and maximum.
    const float x0 = std::min(px(a[0], 0), px(b[0], 0)), x1 = std::max(px(a[0], 0), px(b[0], 0));
    const float y0 = std::min(px(a[1], 1), px(b[1], 1)), y1 = std::max(px(a[1], 1), px(b[1], 1));
    Renderer::State::Scissor s;
    s.enabled = true;
    s.x = static_cast<GLint>(std::lround(x0));
    s.y = static_cast<GLint>(std::lround(y0));
    // The edges are rounded, not the width, so rectangles that share an edge also share it in
    // pixels: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    s.w = static_cast<GLsizei>(std::max(0L, std::lround(x1) - s.x));
    s.h = static_cast<GLsizei>(std::max(0L, std::lround(y1) - s.y));
    return s;
  }

  // Runs one queue from first to last, calling itself for targets. The sort stays within the
  // queue, so the contents of a target move as one block.
  void run(int index) {
    // Sorted by global z; equal z keeps the order of queuing (the visit order).
    std::vector<Command>& commands = work.queues[static_cast<std::size_t>(index)];
    auto byZ = [](const Command& a, const Command& b) { return a.z < b.z; };
    // Most frames queue everything at one z: then the order is already the sorted one.
    if (!std::is_sorted(commands.begin(), commands.end(), byZ)) std::stable_sort(commands.begin(), commands.end(), byZ);
    for (const Command& c : commands) {
      switch (c.kind) {
        case Kind::Triangles: {
          if (!drawing) break;
          if (!gl.runHead || !sameMaterial(*gl.runHead, c)) {
            ++stats.materialRuns;
            // The new head is compared with all that follow until the run ends. The flush after it
            // still draws the previous material, because it reads the batch and not runHead.
            gl.runHead = &c;
            flush();
          } else if (!batching) {
            flush();
          }
          // A full batch is drawn but the run goes on, so one material run can take several draw
          // calls.
          if (gl.batchVertexCount + c.vertexCount > kMaxBatchVertices) flush();
          gl.batch.push_back(&c);
          gl.batchVertexCount += c.vertexCount;
          break;
        }
        case Kind::Custom:
          // Earlier triangles must be on screen before the callback draws over them, and the
          // callback may change GL state or render by itself.
          flush();
          breakRun();
          if (c.custom->func) c.custom->func();
          break;
        case Kind::ScissorPush: {
          if (!drawing) break;
          // What is waiting belongs to the clip in force until now.
          flush();
          breakRun();
          auto s = toPixels(c.rect);
          const auto& outer = gl.scissors.back();
          if (outer.enabled) {
            // Cuts the new clip down to the outer one: 80 to 150 inside 0 to 100 leaves 80 to 100,
            // a width of 20. Clips that do not meet get size 0 and hide everything.
            const GLint x0 = std::max(s.x, outer.x), y0 = std::max(s.y, outer.y);
            const GLint x1 = std::min(s.x + s.w, outer.x + outer.w), y1 = std::min(s.y + s.h, outer.y + outer.h);
            s.x = x0;
            s.y = y0;
            s.w = std::max(0, x1 - x0);
            s.h = std::max(0, y1 - y0);
          }
          gl.scissors.push_back(s);
          applyScissor();
          break;
        }
        case Kind::ScissorPop:
          if (!drawing) break;
          flush();
          breakRun();
          // A surplus pop leaves the bottom entry in place.
          if (gl.scissors.size() > 1) gl.scissors.pop_back();
          applyScissor();
          break;
        case Kind::Clear:
          if (!drawing) break;
          // Draws the waiting triangles first, so that the clear covers them and not the other way
          // round. The material run is not broken.
          flush();
          glClearColor(c.color.r, c.color.g, c.color.b, c.color.a);
          glClear(GL_COLOR_BUFFER_BIT);
          break;
        case Kind::Group: {
          flush();
          breakRun();
          // Even when nothing is drawn, the target's queue is walked for the custom commands in
          // it.
          if (!drawing) {
            run(c.group);
            break;
          }
          // Saves what the target replaces: framebuffer, viewport and projection. The recursion
          // may do the same again for a nested target.
          GLint previous = 0;
          glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
          GLint viewport[4];
          std::copy(gl.viewport, gl.viewport + 4, viewport);
          const Mat4 projection = gl.projection;
          glBindFramebuffer(GL_FRAMEBUFFER, c.target.framebuffer);
          gl.viewport[0] = gl.viewport[1] = 0;
          gl.viewport[2] = c.target.width;
          gl.viewport[3] = c.target.height;
          glViewport(0, 0, c.target.width, c.target.height);
          gl.projection = c.target.projection;
          // The outer clip is measured in pixels of another framebuffer, so the target starts
          // without one.
          gl.scissors.emplace_back();
          applyScissor();
          run(c.group);
          flush();
          breakRun();
          gl.scissors.pop_back();
          // Puts the outer target back in full, both in GL and in the copies that toPixels and
          // texelForPixel read.
          glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
          std::copy(viewport, viewport + 4, gl.viewport);
          glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
          gl.projection = projection;
          applyScissor();
          break;
        }
      }
    }
    // Draws the remainder while this queue's target and clip are still set.
    flush();
  }
};

void Renderer::render() {
  ++renders_;
  // Taken out first: a command may queue more work and render again.
  State::Queued work;
  // Leaves a fresh, empty queue behind, so submissions from a callback do not touch the vectors
  // being walked.
  std::swap(work, gl_->queued);
  // A render inside an open target would otherwise keep an index to a queue that has moved into
  // work.
  gl_->queueStack.assign(1, 0);
  const bool drawing = isDrawing();
  // A render inside a command keeps the outer render's clip and target.
  std::vector<State::Scissor> outerScissors;
  outerScissors.swap(gl_->scissors);
  GLint outerViewport[4];
  std::copy(gl_->viewport, gl_->viewport + 4, outerViewport);
  const Mat4 outerProjection = gl_->projection;
  if (drawing) {
    gl_->makeObjects();
    // Taken from GL, so the render follows whatever viewport beginFrame or the surrounding target
    // has set.
    glGetIntegerv(GL_VIEWPORT, gl_->viewport);
    // A nested render keeps the outer projection, because it may be running inside a target.
    if (gl_->depth == 0) gl_->projection = windowProjection();
  }
  // One disabled entry at the bottom, as applyScissor and the pops expect.
  gl_->scissors.assign(1, {});
  gl_->runHead = nullptr;
  ++gl_->depth;
  State::Runner{*gl_, work, stats_, batching_, drawing}.run(0);
  --gl_->depth;
  // Nothing of an outer render is lost here: its run flushes before it calls a custom command.
  gl_->batch.clear();
  gl_->batchVertexCount = 0;
  gl_->runHead = nullptr;
  gl_->scissors.swap(outerScissors);
  std::copy(outerViewport, outerViewport + 4, gl_->viewport);
  gl_->projection = outerProjection;
  if (drawing) {
    // GL's scissor has to match the restored stack again. After the outermost render the stack is
    // usually empty, which means no clip.
    if (gl_->scissors.empty() || !gl_->scissors.back().enabled) {
      glDisable(GL_SCISSOR_TEST);
    } else {
      glEnable(GL_SCISSOR_TEST);
      glScissor(gl_->scissors.back().x, gl_->scissors.back().y, gl_->scissors.back().w, gl_->scissors.back().h);
    }
  }
  // Waits until the run is over, because the batches use the textures and states up to the last
  // flush.
  work.release();
  // The emptied buffers serve the next frame (their memory stays), unless a command queued more.
  if (gl_->queued.vertices.empty() && gl_->queued.queues.size() == 1 && gl_->queued.queues[0].empty()) {
    std::swap(work, gl_->queued);
  }
}

// --- the screen ---------------------------------------------------------------------------------

unsigned int Renderer::getScreenFramebuffer() const { return isDrawing() && gl_->valid() ? gl_->screenFramebuffer : 0; }

// Rows come bottom first, in framebuffer pixels, four bytes each in RGBA order. It reads what has
// been rendered so far and gives an empty result for a size that is not positive.
std::vector<std::uint8_t> Renderer::readPixels(int x, int y, int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (isDrawing() && gl_->valid() && gl_->screenFramebuffer) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->screenFramebuffer);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return out;
  }
  // Recording: the frame buffer holds the clear colour everywhere.
  const std::uint8_t px[4] = {channel(clearColor_.r), channel(clearColor_.g), channel(clearColor_.b),
                              channel(clearColor_.a)};
  for (std::size_t i = 0; i < out.size(); i += 4) std::copy(px, px + 4, out.begin() + static_cast<std::ptrdiff_t>(i));
  return out;
}

// Returns null when there is no screen to read, whereas readPixels then answers with the clear
// colour. The caller owns the image.
Image* Renderer::newScreenImage() const {
  if (!isDrawing() || !gl_->valid() || !gl_->screenFramebuffer) return nullptr;
  const int w = gl_->screenWidth, h = gl_->screenHeight;
  std::vector<std::uint8_t> rows = readPixels(0, 0, w, h);
  std::vector<std::uint8_t> flipped(rows.size());
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  // Turns the rows top first: with 600 rows, row 0 from GL goes to row 599.
  for (int row = 0; row < h; ++row) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * stride), stride,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - row) * stride));
  }
  auto* image = new Image();
  image->initWithRawData(flipped.data(), flipped.size(), w, h, 8, true);
  return image;
}

}  // namespace engine
