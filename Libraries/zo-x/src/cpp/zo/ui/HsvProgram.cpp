#include <zo/ui/HsvProgram.hpp>
#include <zo/ui/ShaderManager.hpp>

#include <engine/GLProgram.hpp>

namespace zo {

const char* hsvVertexShader() { return engine::GLProgram::positionTextureColorVertex(); }

const char* hsvFragmentShader() {
  return R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform mat4 u_hsv;
void main() {
  vec4 pixel = texture2D(u_texture0, v_texCoord);
  float alpha = pixel.a;
  pixel.a = 1.0;
  vec4 color = clamp(u_hsv * pixel, 0.0, 1.0);
  color.a = alpha;
  gl_FragColor = color * v_fragmentColor;
}
)";
}

engine::GLProgramState* createHsvProgramState() {
  auto& manager = ShaderManager::getInstance();
  if (!manager.isAdded(kHsvProgramName)) manager.addShader(kHsvProgramName, hsvVertexShader(), hsvFragmentShader());
  return manager.createProgramState(kHsvProgramName);
}

}  // namespace zo
