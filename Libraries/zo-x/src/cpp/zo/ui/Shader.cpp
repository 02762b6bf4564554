#include <zo/ui/Shader.hpp>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramCache.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>

namespace zo {
namespace {

// Before the engine's own listeners of the event (fixed priority 1).
constexpr int kRebindPriority = -1;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

std::unique_ptr<Shader> Shader::create(const std::string& name, const std::string& vertexSource,
                                       const std::string& fragmentSource) {
  return std::make_unique<Shader>(name, vertexSource, fragmentSource);
}

Shader::Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(name), vertexSource_(vertexSource), fragmentSource_(fragmentSource) {
  listener_ = engine::EventListenerCustom::create(engine::EventDispatcher::EVENT_RENDERER_RECREATED,
                                                  [this](engine::EventCustom*) { rebind(); });
  listener_->retain();
  listen();
}

Shader::~Shader() {
  dispatcher()->removeEventListener(listener_);
  listener_->release();
}

void Shader::listen() {
  // A reset of the engine (tests) drops every listener: the next use registers it again.
  if (!listener_->isRegistered()) dispatcher()->addEventListenerWithFixedPriority(listener_, kRebindPriority);
}

engine::GLProgram* Shader::getProgram() {
  listen();
  auto* cache = engine::GLProgramCache::getInstance();
  if (engine::GLProgram* program = cache->getGLProgram(name_)) return program;
  engine::GLProgram* program = engine::GLProgram::createWithByteArrays(vertexSource_, fragmentSource_);
  ENGINE_ASSERT(program != nullptr, "the shader does not compile");
  if (!program) return nullptr;
  cache->addGLProgram(program, name_);
  return program;
}

engine::GLProgramState* Shader::createProgramState() {
  engine::GLProgram* program = getProgram();
  return program ? engine::GLProgramState::create(program) : nullptr;
}

void Shader::rebind() {
  engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(name_);
  if (!program) return;
  program->reset();
  program->initWithByteArrays(vertexSource_, fragmentSource_);
  program->link();
  program->updateUniforms();
}

}  // namespace zo
