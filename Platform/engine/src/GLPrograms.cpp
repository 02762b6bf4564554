/*
 * Manages shader programs in two modes: real GL objects while the renderer is drawing, and
 * otherwise a recorded mode that keeps the sources, hands out numbered locations and logs uniform
 * values. A program is built by initWithByteArrays, then link, then updateUniforms, and the cache
 * repeats these steps on the same object when it rebuilds one. GL names are used only in the
 * context generation that made them. Program states hold named uniform values and callbacks and
 * push them into their program on apply.
 */
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>

#include <atomic>
#include <regex>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>

#include "render/GL.hpp"
#include "render/GLContext.hpp"

namespace engine {
namespace {

// Makes initWithByteArrays fail on purpose, in either mode; set through
// setCompileFailureForTesting.
std::atomic<bool> failCompiles{false};

// GLSL ES 1.00 texts of the built-in programs. The engine's declarations come first (below).
const char* const kDefaultVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main() {
  gl_Position = u_PMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";
const char* const kDefaultFragment = R"(#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
}
)";
const char* const kColorVertex = R"(attribute vec4 a_position;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
#else
varying vec4 v_fragmentColor;
#endif
void main() {
  gl_Position = u_PMatrix * a_position;
  v_fragmentColor = a_color;
}
)";
const char* const kColorFragment = R"(#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
void main() {
  gl_FragColor = v_fragmentColor;
}
)";
// Glyph atlases hold coverage in alpha; the vertex colour is premultiplied.
const char* const kLabelFragment = R"(#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord).a;
}
)";

// The three weights add up to 1, so white stays white and black stays black. Alpha passes through,
// and the vertex colour then tints the result.
const char* const kGrayFragment = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
  vec4 c = texture2D(u_texture0, v_texCoord);
  float grey = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
  gl_FragColor = v_fragmentColor * vec4(grey, grey, grey, c.a);
}
)";

struct BuiltIn {
  const char* name;
  const char* vertex;
  const char* fragment;
};
// loadDefaults creates a program for each row, and reloadDefaultGLPrograms uses the same names to
// find them again. Textured programs share one vertex text and differ in the fragment text.
const BuiltIn kBuiltIns[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, kDefaultVertex, kDefaultFragment},
    {GLProgram::SHADER_NAME_POSITION_COLOR, kColorVertex, kColorFragment},
    {GLProgram::SHADER_NAME_LABEL, kDefaultVertex, kLabelFragment},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_GRAY, kDefaultVertex, kGrayFragment},
};

// What the engine declares for every program, ahead of its text (after a #version line).
const char* const kVertexHeader = "uniform mat4 u_PMatrix;\nuniform mat4 u_MVPMatrix;\n";
const char* const kFragmentHeader = "uniform sampler2D u_texture0;\n";

std::string withHeader(const std::string& text, const char* header) {
  std::size_t start = 0;
  std::string version;
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && text.compare(first, 8, "#version") == 0) {
    const std::size_t end = text.find('\n', first);
    version = text.substr(0, end == std::string::npos ? text.size() : end + 1);
    start = version.size();
  }
  // Line numbers in GL's messages are those of the program's own text.
  const int line = 1 + static_cast<int>(std::count(version.begin(), version.end(), '\n'));
  return version + header + "#line " + std::to_string(line) + "\n" + text.substr(start);
}

// The uniforms a text declares ("uniform <type> <name>;" and arrays).
void collectUniforms(const std::string& text, std::vector<std::string>& out) {
  // Skips an optional precision word and the type and captures the name. "uniform mediump vec4
  // u_c[4];" yields u_c, since the match ends before the bracket.
  static const std::regex declaration(R"(uniform\s+(?:(?:lowp|mediump|highp)\s+)?\w+\s+(\w+))");
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
    const std::string name = (*it)[1];
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
}

// Selects the mode for new programs: when false, no GL object is made.
bool drawing() { return Director::getInstance()->getRenderer()->isDrawing(); }

// Remembers the last program bound through use(), to save repeated glUseProgram calls. The
// generation goes with it because a new context may hand out the same number for a different
// program.
GLuint currentProgram = 0;
unsigned int currentProgramGeneration = 0;

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length can be 0, so the buffer has at least one character. Returning through
  // c_str() cuts the text at its terminating zero.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.c_str();
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log.c_str();
}

GLuint compileShader(GLenum type, const std::string& text) {
  GLuint shader = glCreateShader(type);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  logWithPriority(LogPriority::Error, kLogTag, "GLProgram: the %s shader does not compile: %s",
                  type == GL_VERTEX_SHADER ? "vertex" : "fragment", shaderLog(shader).c_str());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

const char* GLProgram::positionTextureColorVertex() { return kDefaultVertex; }

// Runs the whole build sequence. A failed compile or link makes the initialiser return false to
// createWithInit.
GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  return createWithInit<GLProgram>([&](GLProgram* p) {
    if (!p->initWithByteArrays(vertexSource, fragmentSource)) {
      ENGINE_ASSERT(false, "shader compilation failed");
      return false;
    }
    if (!p->link()) {
      ENGINE_ASSERT(false, "shader link failed");
      return false;
    }
    p->updateUniforms();
    return true;
  });
}

GLProgram::~GLProgram() { deleteGL(); }

// A GL name means something only in the context that created it, so the generation must match and
// that context must be current before the name is passed to GL.
bool GLProgram::isGLCurrent() const {
  return glProgram_ != 0 && generation_ == render::GLContext::get().generation() &&
         render::GLContext::get().isCurrent();
}

// Outside its own current context the program only forgets its names, because in a newer context
// the same numbers could belong to other objects.
void GLProgram::deleteGL() {
  if (isGLCurrent()) {
    // The number may be given out again after the delete, and a stale value here would make use()
    // skip a bind that is needed.
    if (currentProgram == glProgram_) currentProgram = 0;
    glDeleteProgram(glProgram_);
    for (unsigned int& shader : glShaders_) {
      if (shader) glDeleteShader(shader);
    }
  }
  glProgram_ = 0;
  glShaders_[0] = glShaders_[1] = 0;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  deleteGL();
  linked_ = false;
  unusableReported_ = false;
  // Starting set for recorded mode: the names the engine's headers declare, which a program's own
  // text need not mention. After a real link, link() replaces both lists with what GL reports.
  uniforms_ = {UNIFORM_NAME_P_MATRIX, UNIFORM_NAME_MVP_MATRIX, UNIFORM_NAME_SAMPLER0};
  locations_ = {0, 1, 2};
  if (failCompiles.load()) {
    compiled_ = false;
  } else if (drawing()) {
    compiled_ = compileForGL();
  } else {
    // With no compiler at hand, the only check is that both texts contain "main".
    compiled_ = vertexSource.find("main") != std::string::npos && fragmentSource.find("main") != std::string::npos;
  }
  if (!compiled_) {
    logWithPriority(LogPriority::Error, kLogTag, "GLProgram: compilation failed");
    return false;
  }
  ++timesCompiled_;
  // In recorded mode a location is simply an index into the list. The three engine names hold 0 to
  // 2, so the first further uniform found in the texts gets 3.
  if (!glProgram_) {
    collectUniforms(vertexSource, uniforms_);
    collectUniforms(fragmentSource, uniforms_);
    locations_.resize(uniforms_.size());
    for (std::size_t i = 0; i < locations_.size(); ++i) locations_[i] = static_cast<int>(i);
  }
  return true;
}

bool GLProgram::compileForGL() {
  const GLuint vertex = compileShader(GL_VERTEX_SHADER, withHeader(vertexSource_, kVertexHeader));
  if (!vertex) return false;
  const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, withHeader(fragmentSource_, kFragmentHeader));
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  glProgram_ = glCreateProgram();
  glShaders_[0] = vertex;
  glShaders_[1] = fragment;
  // Ties the new names to this context; isGLCurrent compares against this value later.
  generation_ = render::GLContext::get().generation();
  glAttachShader(glProgram_, vertex);
  glAttachShader(glProgram_, fragment);
  // The renderer's vertex layout (Renderer.cpp).
  glBindAttribLocation(glProgram_, 0, ATTRIBUTE_NAME_POSITION);
  // Like the position binding above, these take effect only at the next glLinkProgram, so they
  // have to be made before link() runs.
  glBindAttribLocation(glProgram_, 1, ATTRIBUTE_NAME_COLOR);
  glBindAttribLocation(glProgram_, 2, ATTRIBUTE_NAME_TEX_COORD);
  return true;
}

bool GLProgram::link() {
  if (!compiled_) {
    linked_ = false;
    return false;
  }
  // A recorded program has nothing to link, so a successful compile step is enough.
  if (!glProgram_) {
    linked_ = true;
    return true;
  }
  if (!isGLCurrent()) {
    linked_ = false;
    return false;
  }
  glLinkProgram(glProgram_);
  GLint ok = GL_FALSE;
  glGetProgramiv(glProgram_, GL_LINK_STATUS, &ok);
  // The shader objects are no longer needed, whether or not linking worked. Detaching first lets
  // the delete free them, and the zeros keep deleteGL from deleting them again.
  for (unsigned int& shader : glShaders_) {
    glDetachShader(glProgram_, shader);
    glDeleteShader(shader);
    shader = 0;
  }
  if (ok != GL_TRUE) {
    logWithPriority(LogPriority::Error, kLogTag, "GLProgram: the program does not link: %s",
                    programLog(glProgram_).c_str());
    linked_ = false;
    return false;
  }
  // The active uniforms, arrays by their bare name.
  uniforms_.clear();
  locations_.clear();
  GLint count = 0, longest = 0;
  glGetProgramiv(glProgram_, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(glProgram_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(glProgram_, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
    std::string bare(name.data(), static_cast<std::size_t>(length));
    // GL reports an array as "u_c[0]", while callers look it up as "u_c"; the bare name also gives
    // the location of the first element.
    if (const auto bracket = bare.find('['); bracket != std::string::npos) bare.resize(bracket);
    uniforms_.push_back(bare);
    locations_.push_back(glGetUniformLocation(glProgram_, bare.c_str()));
  }
  linked_ = true;
  return true;
}

// Points the sampler at texture unit 0. In recorded mode use() answers false and nothing is
// logged.
void GLProgram::updateUniforms() {
  if (!use()) return;
  setUniformLocationWith1i(getUniformLocation(UNIFORM_NAME_SAMPLER0), 0);
}

// The source texts are kept, so the program can be built again through initWithByteArrays.
void GLProgram::reset() {
  deleteGL();
  compiled_ = false;
  linked_ = false;
  uploads_.clear();
}

// A recorded program is usable only while the renderer is not drawing; one with a GL object needs
// its own context to be current.
bool GLProgram::isUsable() const { return linked_ && (glProgram_ == 0 ? !drawing() : isGLCurrent()); }

// Returns true on the first call after each initWithByteArrays and false from then on, so a caller
// can report an unusable program once instead of on every draw.
bool GLProgram::markUnusableReported() {
  if (unusableReported_) return false;
  unusableReported_ = true;
  return true;
}

// Binds the program if it is linked and its context is current, and leaves out the GL call when it
// is already bound in this generation.
bool GLProgram::use() {
  if (!linked_ || !isGLCurrent()) return false;
  const unsigned int generation = render::GLContext::get().generation();
  if (currentProgram != glProgram_ || currentProgramGeneration != generation) {
    glUseProgram(glProgram_);
    currentProgram = glProgram_;
    currentProgramGeneration = generation;
  }
  return true;
}

void GLProgram::setUniformsForBuiltins(const Mat4& projection) {
  // Both matrix uniforms receive the projection, so a shader may use either name; no model
  // transform is added here.
  setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_P_MATRIX), projection.m, 1);
  setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_MVP_MATRIX), projection.m, 1);
  setUniformLocationWith1i(getUniformLocation(UNIFORM_NAME_SAMPLER0), 0);
}

// Unknown names give -1, which the setters below ignore, so values for uniforms a shader lacks are
// dropped quietly.
int GLProgram::getUniformLocation(const std::string& name) const {
  auto it = std::find(uniforms_.begin(), uniforms_.end(), name);
  return it == uniforms_.end() ? -1 : locations_[static_cast<std::size_t>(it - uniforms_.begin())];
}

const std::string& GLProgram::getUniformName(int location) const {
  static const std::string none;
  if (location < 0) return none;
  auto it = std::find(locations_.begin(), locations_.end(), location);
  return it == locations_.end() ? none : uniforms_[static_cast<std::size_t>(it - locations_.begin())];
}

// Takes the place of a GL upload in recorded mode and stores the name with a copy of the values.
// Entries accumulate here, and reset() clears them.
void GLProgram::record(int location, const float* values, std::size_t n) {
  if (location < 0 || !values) return;
  uploads_.push_back({getUniformName(location), std::vector<float>(values, values + n)});
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* values, unsigned int count) {
  if (glProgram_) {
    // glUniform calls act on whichever program is bound, so each setter binds its own program
    // first.
    if (location >= 0 && values && use()) glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, values);
    return;
  }
  record(location, values, 16u * count);
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
  if (glProgram_) {
    if (location >= 0 && use()) glUniform1f(location, value);
    return;
  }
  record(location, &value, 1);
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
  if (glProgram_) {
    if (location >= 0 && use()) glUniform1i(location, value);
    return;
  }
  // The record holds floats only, so the integer is converted.
  const float f = static_cast<float>(value);
  record(location, &f, 1);
}

void GLProgram::setCompileFailureForTesting(bool fail) { failCompiles.store(fail); }

// --- GLProgramCache ---------------------------------------------------------------------------

GLProgramCache* GLProgramCache::getInstance() {
  static GLProgramCache* cache = new GLProgramCache();
  return cache;
}

GLProgramCache::GLProgramCache() { loadDefaults(); }

void GLProgramCache::loadDefaults() {
  for (const BuiltIn& b : kBuiltIns) {
    auto* p = new GLProgram();
    p->initWithByteArrays(b.vertex, b.fragment);
    p->link();
    // Has an effect only if the program was built with a GL object.
    p->updateUniforms();
    addGLProgram(p, b.name);
    // addGLProgram took its own reference, so giving up the one from new leaves the cache as the
    // owner.
    p->release();
  }
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  if (!program) return;
  // Retaining comes before the old entry is released, so adding the same program again under its
  // key does not destroy it.
  program->retain();
  auto [it, inserted] = programs_.try_emplace(key, program);
  if (!inserted) {
    it->second->release();
    it->second = program;
  }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
  auto it = programs_.find(key);
  return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::reloadDefaultGLPrograms() {
  // Only the engine's own programs: the others belong to whoever made them, who rebuilds them
  // when told that the renderer was recreated.
  for (const BuiltIn& b : kBuiltIns) {
    GLProgram* p = getGLProgram(b.name);
    if (!p) continue;
    // The texts are copied out, then the same object is rebuilt, so program states that point at
    // it stay valid.
    const std::string v = p->getVertexSource(), f = p->getFragmentSource();
    p->reset();
    p->initWithByteArrays(v, f);
    p->link();
    p->updateUniforms();
  }
}

// Gives real GL objects to programs that were built while the renderer was not drawing. It covers
// every cached program, not just the built-in ones, and leaves those already compiled alone.
void GLProgramCache::compileRecordedPrograms() {
  for (auto& [name, p] : programs_) {
    if (!p->isRecordedOnly()) continue;
    const std::string v = p->getVertexSource(), f = p->getFragmentSource();
    p->initWithByteArrays(v, f);
    p->link();
    p->updateUniforms();
  }
}

void GLProgramCache::loseContextForTesting() {
  for (auto& [name, p] : programs_) p->reset();
}

// Unlike a reload, this creates new program objects under the same names. Anyone still using an
// old one needs a reference of their own, as GLProgramState has.
void GLProgramCache::reset() {
  for (auto& [name, p] : programs_) p->release();
  programs_.clear();
  loadDefaults();
}

// --- GLProgramState ---------------------------------------------------------------------------

GLProgramState* GLProgramState::create(GLProgram* program) {
  ENGINE_ASSERT(program != nullptr, "a program state needs a program");
  if (!program) return nullptr;
  return createWithInit<GLProgramState>([&](GLProgramState* s) { return s->init(program); });
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
  // An unknown name looks up as null, which create() answers with null.
  return create(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::~GLProgramState() { safeRelease(program_); }

bool GLProgramState::init(GLProgram* program) {
  // Taking the new reference before dropping the old one keeps the program alive when both are the
  // same.
  program->retain();
  safeRelease(program_);
  program_ = program;
  return true;
}

void GLProgramState::setUniformCallback(const std::string& name, const UniformCallback& callback) {
  Uniform u{program_->getUniformLocation(name), name};
  // A callback set again under a known name replaces the old one in place, so the calling order
  // stays that of first registration.
  for (auto& [uniform, cb] : callbacks_) {
    if (uniform.name == name) {
      cb = callback;
      return;
    }
  }
  callbacks_.emplace_back(u, callback);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
  for (auto& [u, v] : values_) {
    if (u.name == name) {
      // assign also changes the length, so a name that held a single float can turn into a matrix;
      // apply() goes by that length.
      v.assign(value.m, value.m + 16);
      return;
    }
  }
  values_.emplace_back(Uniform{program_->getUniformLocation(name), name}, std::vector<float>(value.m, value.m + 16));
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
  for (auto& [u, v] : values_) {
    if (u.name == name) {
      v.assign(1, value);
      return;
    }
  }
  values_.emplace_back(Uniform{program_->getUniformLocation(name), name}, std::vector<float>{value});
}

// Uploads the stored values first and then runs the callbacks, so a callback can override a stored
// value. The length tells the kind: 16 values go up as a matrix, anything else as its first float.
void GLProgramState::apply() {
  ++applied_;
  for (auto& [u, v] : values_) {
    // The location is looked up each time because a rebuilt program may have placed its uniforms
    // elsewhere.
    u.location = program_->getUniformLocation(u.name);
    if (v.size() == 16) {
      program_->setUniformLocationWithMatrix4fv(u.location, v.data(), 1);
    } else if (!v.empty()) {
      program_->setUniformLocationWith1f(u.location, v[0]);
    }
  }
  for (auto& [u, cb] : callbacks_) {
    u.location = program_->getUniformLocation(u.name);
    // The callback gets a pointer to the stored entry, valid for the length of the call, with its
    // location just refreshed; an empty callback is skipped.
    if (cb) cb(program_, &u);
  }
}

}  // namespace engine
