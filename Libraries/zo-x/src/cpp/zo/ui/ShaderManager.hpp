#pragma once

#include <map>
#include <memory>
#include <string>

#include <zo/ui/Shader.hpp>

namespace zo {

/// The process's shader programs by name. Made on first use and never destroyed, so its shaders
/// keep rebuilding their programs after every renderer recreation and never touch the event
/// dispatcher during static destruction.
class ShaderManager {
 public:
  static ShaderManager& getInstance();
  ShaderManager(const ShaderManager&) = delete;
  ShaderManager& operator=(const ShaderManager&) = delete;

  /// A name that is taken keeps its first shader (assertion line).
  void addShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  bool isAdded(const std::string& name) const;
  /// Null (and an assertion line) for a name that is not registered.
  engine::GLProgram* getProgram(const std::string& name);
  /// A new (autoreleased) state; null (and an assertion line) for a name that is not registered.
  engine::GLProgramState* createProgramState(const std::string& name);

 private:
  ShaderManager() = default;
  Shader* find(const std::string& name);

  std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace zo
