#pragma once

#include <string>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

/// A shader program, recorded: there is no GPU. A program compiles when both texts are
/// non-empty and contain "main" (tests can force failures); uniforms get locations from their
/// declarations in the texts, and every value uploaded to one is recorded.
class GLProgram : public Ref {
 public:
  static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
  static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
  static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
  /// Built-in uniforms, declared by the engine for every program (use them in shader texts).
  static constexpr const char* UNIFORM_NAME_P_MATRIX = "u_PMatrix";
  static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
  static constexpr const char* UNIFORM_NAME_SAMPLER0 = "u_texture0";
  /// Names of the built-in programs in the program cache.
  static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
  static constexpr const char* SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";

  struct Upload {
    std::string uniform;
    std::vector<float> values;
  };

  /// Compiled and linked; null (and an assertion line) when compilation fails.
  static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  GLProgram() = default;

  bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  bool link();
  void updateUniforms();
  /// Forgets the compiled program (as after a lost GL context); initWithByteArrays again.
  void reset();
  bool isLinked() const { return linked_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  int getTimesCompiled() const { return timesCompiled_; }

  /// -1 for an unknown name.
  int getUniformLocation(const std::string& name) const;
  const std::string& getUniformName(int location) const;
  const std::vector<std::string>& getUniformNames() const { return uniforms_; }
  void setUniformLocationWithMatrix4fv(int location, const float* values, unsigned int count);
  void setUniformLocationWith1f(int location, float value);
  void setUniformLocationWith1i(int location, int value);
  const std::vector<Upload>& getUploads() const { return uploads_; }
  void clearUploads() { uploads_.clear(); }

  /// Makes every compilation from now on fail (tests of the failure path).
  static void setCompileFailureForTesting(bool fail);

 private:
  void record(int location, const float* values, std::size_t n);

  std::string vertexSource_;
  std::string fragmentSource_;
  std::vector<std::string> uniforms_;
  std::vector<Upload> uploads_;
  bool compiled_ = false;
  bool linked_ = false;
  int timesCompiled_ = 0;
};

}  // namespace engine
