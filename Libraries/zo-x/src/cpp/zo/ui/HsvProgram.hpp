#pragma once

namespace engine {
class GLProgramState;
}

namespace zo {

/// The name of the tint program in the shader manager.
inline constexpr const char* kHsvProgramName = "zo_hsv_program";
/// Its colour-matrix uniform (mat4).
inline constexpr const char* kHsvUniformName = "u_hsv";

/// The two texts of the tint program: the engine's textured vertex text, and a fragment text
/// that multiplies the texel, with its alpha set to 1, by "u_hsv", clamps to 0..1, puts the
/// texel's alpha back and multiplies by the vertex colour, so the tint never changes alpha. The
/// texts use the engine's built-in uniforms (projection matrix, default sampler) without
/// declaring them.
const char* hsvVertexShader();
const char* hsvFragmentShader();

/// A new (autoreleased) state of "zo_hsv_program", which is added to the shader manager on first
/// use; null when the program does not compile.
engine::GLProgramState* createHsvProgramState();

}  // namespace zo
