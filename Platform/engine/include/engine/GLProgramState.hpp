#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <engine/Mat4.hpp>
#include <engine/Ref.hpp>

namespace engine {

class GLProgram;

/// A program with the values of its uniforms. `apply()` runs when a node is drawn with it:
/// stored values are uploaded and every uniform callback runs (they upload what they want).
class GLProgramState : public Ref {
 public:
  struct Uniform {
    int location = -1;
    std::string name;
  };
  using UniformCallback = std::function<void(GLProgram*, Uniform*)>;

  /// Null (and an assertion line) without a program.
  static GLProgramState* create(GLProgram* program);
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
  GLProgramState() = default;
  ~GLProgramState() override;
  bool init(GLProgram* program);

  GLProgram* getGLProgram() const { return program_; }
  void setUniformCallback(const std::string& name, const UniformCallback& callback);
  void setUniformMat4(const std::string& name, const Mat4& value);
  void setUniformFloat(const std::string& name, float value);
  void apply();
  int getApplyCount() const { return applied_; }
  /// Uniform callbacks or stored values: nodes drawn with it are not batched with other states.
  bool hasOwnUniforms() const { return !callbacks_.empty() || !values_.empty(); }

 private:
  GLProgram* program_ = nullptr;
  std::vector<std::pair<Uniform, UniformCallback>> callbacks_;
  std::vector<std::pair<Uniform, std::vector<float>>> values_;
  int applied_ = 0;
};

}  // namespace engine
