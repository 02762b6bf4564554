#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>

#include <atomic>
#include <regex>

#include <engine/Create.hpp>
#include <engine/Log.hpp>

namespace engine {
namespace {

std::atomic<bool> failCompiles{false};

const char* const kDefaultVertex =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = u_PMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";
const char* const kDefaultFragment =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord); }\n";
const char* const kColorFragment =
    "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n";

// The uniforms a text declares ("uniform <type> <name>;" and arrays).
void collectUniforms(const std::string& text, std::vector<std::string>& out) {
  static const std::regex declaration(R"(uniform\s+(?:(?:lowp|mediump|highp)\s+)?\w+\s+(\w+))");
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
    const std::string name = (*it)[1];
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  return createWithInit<GLProgram>([&](GLProgram* p) {
    if (!p->initWithByteArrays(vertexSource, fragmentSource)) {
      ENGINE_ASSERT(false, "shader compilation failed");
      return false;
    }
    p->link();
    p->updateUniforms();
    return true;
  });
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  compiled_ = !failCompiles.load() && vertexSource.find("main") != std::string::npos &&
              fragmentSource.find("main") != std::string::npos;
  linked_ = false;
  uniforms_ = {UNIFORM_NAME_P_MATRIX, UNIFORM_NAME_MVP_MATRIX, UNIFORM_NAME_SAMPLER0};
  if (!compiled_) {
    logWithPriority(LogPriority::Error, kLogTag, "GLProgram: compilation failed");
    return false;
  }
  ++timesCompiled_;
  collectUniforms(vertexSource, uniforms_);
  collectUniforms(fragmentSource, uniforms_);
  return true;
}

bool GLProgram::link() {
  linked_ = compiled_;
  return linked_;
}

void GLProgram::updateUniforms() {}

void GLProgram::reset() {
  compiled_ = false;
  linked_ = false;
  uploads_.clear();
}

int GLProgram::getUniformLocation(const std::string& name) const {
  auto it = std::find(uniforms_.begin(), uniforms_.end(), name);
  return it == uniforms_.end() ? -1 : static_cast<int>(it - uniforms_.begin());
}

const std::string& GLProgram::getUniformName(int location) const {
  static const std::string none;
  return location >= 0 && static_cast<std::size_t>(location) < uniforms_.size() ? uniforms_[static_cast<std::size_t>(location)]
                                                                                 : none;
}

void GLProgram::record(int location, const float* values, std::size_t n) {
  if (location < 0 || !values) return;
  uploads_.push_back({getUniformName(location), std::vector<float>(values, values + n)});
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* values, unsigned int count) {
  record(location, values, 16u * count);
}

void GLProgram::setUniformLocationWith1f(int location, float value) { record(location, &value, 1); }

void GLProgram::setUniformLocationWith1i(int location, int value) {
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
  auto add = [this](const char* name, const char* fragment) {
    auto* p = new GLProgram();
    p->initWithByteArrays(kDefaultVertex, fragment);
    p->link();
    addGLProgram(p, name);
    p->release();
  };
  add(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, kDefaultFragment);
  add(GLProgram::SHADER_NAME_POSITION_COLOR, kColorFragment);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  if (!program) return;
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
  for (const char* name : {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, GLProgram::SHADER_NAME_POSITION_COLOR}) {
    GLProgram* p = getGLProgram(name);
    if (!p) continue;
    const std::string v = p->getVertexSource(), f = p->getFragmentSource();
    p->reset();
    p->initWithByteArrays(v, f);
    p->link();
  }
}

void GLProgramCache::loseContextForTesting() {
  for (auto& [name, p] : programs_) p->reset();
}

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
  return create(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::~GLProgramState() { safeRelease(program_); }

bool GLProgramState::init(GLProgram* program) {
  program->retain();
  safeRelease(program_);
  program_ = program;
  return true;
}

void GLProgramState::setUniformCallback(const std::string& name, const UniformCallback& callback) {
  Uniform u{program_->getUniformLocation(name), name};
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

void GLProgramState::apply() {
  ++applied_;
  for (auto& [u, v] : values_) {
    if (v.size() == 16) {
      program_->setUniformLocationWithMatrix4fv(u.location, v.data(), 1);
    } else if (!v.empty()) {
      program_->setUniformLocationWith1f(u.location, v[0]);
    }
  }
  for (auto& [u, cb] : callbacks_) {
    u.location = program_->getUniformLocation(u.name);
    if (cb) cb(program_, &u);
  }
}

}  // namespace engine
