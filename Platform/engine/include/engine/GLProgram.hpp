#pragma once

#include <string>
#include <vector>

#include <engine/Mat4.hpp>
#include <engine/Ref.hpp>

namespace engine {

/// A shader program of GLSL ES 1.00 texts. The engine declares its built-in uniforms
/// (u_PMatrix and u_MVPMatrix in the vertex text, u_texture0 in the fragment text) ahead of the
/// texts and binds the attributes a_position, a_color and a_texCoord.
///
/// While the renderer draws, the texts are compiled and linked by GL (a failure writes GL's log)
/// and uploads go to GL. While it records, a program compiles when both texts contain "main"
/// (tests can force failures), uniforms get locations from their declarations in the texts, and
/// every value uploaded to one is recorded. A program compiled while recording is compiled by GL
/// when drawing starts.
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
  /// Text: the texture's alpha as coverage of the vertex colour (glyph atlases).
  static constexpr const char* SHADER_NAME_LABEL = "ShaderLabel";
  /// The texture in grey (its luminance), for the grey state of nine-slice sprites.
  static constexpr const char* SHADER_NAME_POSITION_TEXTURE_GRAY = "ShaderPositionTextureGray";

  struct Upload {
    std::string uniform;
    std::vector<float> values;
  };

  /// The vertex text of the built-in textured programs: the position through the projection,
  /// the colour and the texture coordinates passed on (v_fragmentColor, v_texCoord). A program
  /// that only changes how a texel is coloured pairs its fragment text with it.
  static const char* positionTextureColorVertex();
  /// Compiled and linked; null (and an assertion line) when compilation fails.
  static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  GLProgram() = default;
  ~GLProgram() override;

  bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  bool link();
  void updateUniforms();
  /// Forgets the compiled program (as after a lost GL context); initWithByteArrays again.
  void reset();
  bool isLinked() const { return linked_; }
  /// Linked and, while drawing, a program of the current GL context: nodes drawn with a
  /// program that is not usable are skipped.
  bool isUsable() const;
  /// True the first time only (the renderer reports a program that is not usable once).
  bool markUnusableReported();
  /// Makes it GL's current program; false when it is not usable.
  bool use();
  /// Uploads the built-in uniforms (both matrices := the projection, the sampler := unit 0).
  void setUniformsForBuiltins(const Mat4& projection);
  /// True when compiled while the engine recorded and not yet compiled by GL.
  bool isRecordedOnly() const { return compiled_ && glProgram_ == 0; }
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
  bool compileForGL();
  void deleteGL();
  bool isGLCurrent() const;

  std::string vertexSource_;
  std::string fragmentSource_;
  std::vector<std::string> uniforms_;
  std::vector<int> locations_;  // GL's location of each of uniforms_ (recording: its index)
  std::vector<Upload> uploads_;
  bool compiled_ = false;
  bool linked_ = false;
  int timesCompiled_ = 0;
  unsigned int glProgram_ = 0;
  unsigned int glShaders_[2] = {0, 0};
  unsigned int generation_ = 0;
  bool unusableReported_ = false;
};

}  // namespace engine
