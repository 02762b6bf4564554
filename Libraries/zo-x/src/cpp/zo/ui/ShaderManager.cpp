#include <zo/ui/ShaderManager.hpp>

#include <engine/Log.hpp>

namespace zo {

ShaderManager& ShaderManager::getInstance() {
  static auto* manager = new ShaderManager();
  return *manager;
}

void ShaderManager::addShader(const std::string& name, const std::string& vertexSource,
                              const std::string& fragmentSource) {
  const bool taken = isAdded(name);
  ENGINE_ASSERT(!taken, "a shader of that name exists");
  if (taken) return;
  shaders_.emplace(name, Shader::create(name, vertexSource, fragmentSource));
}

bool ShaderManager::isAdded(const std::string& name) const { return shaders_.count(name) != 0; }

Shader* ShaderManager::find(const std::string& name) {
  auto it = shaders_.find(name);
  ENGINE_ASSERT(it != shaders_.end(), "no shader of that name");
  return it == shaders_.end() ? nullptr : it->second.get();
}

engine::GLProgram* ShaderManager::getProgram(const std::string& name) {
  Shader* shader = find(name);
  return shader ? shader->getProgram() : nullptr;
}

engine::GLProgramState* ShaderManager::createProgramState(const std::string& name) {
  Shader* shader = find(name);
  return shader ? shader->createProgramState() : nullptr;
}

}  // namespace zo
