#pragma once

#include <engine/Mat4.hpp>

// Colour matrices: 4 x 4, column-major (the engine's Mat4), applied to the column vector
// (R, G, B, 1) of a colour with components in 0..1. Luminance weights: red 0.3086, green 0.6094,
// blue 0.0820.

namespace zo {

inline constexpr float kLuminanceRed = 0.3086f;
inline constexpr float kLuminanceGreen = 0.6094f;
inline constexpr float kLuminanceBlue = 0.0820f;

/// A rotation of the hue by `degrees` about the grey axis that keeps every colour's luminance.
engine::Mat4 createHueMatrix(float degrees);
/// 0 maps every colour to its luminance grey; 1 is the identity.
engine::Mat4 createSaturationMatrix(float s);
/// Adds `b` to each of R, G and B.
engine::Mat4 createBrightnessMatrix(float b);
engine::Mat4 createBrightnessMatrix(float r, float g, float b);
/// Each component x becomes c * x + (1 - c) / 2.
engine::Mat4 createContrastMatrix(float c);
engine::Mat4 createContrastMatrix(float r, float g, float b);
/// The identity with (row 2, column 0) = x and (row 2, column 1) = y.
engine::Mat4 createShearZMatrix(float x, float y);
/// The first three components of matrix x (r, g, b, 1).
void transformRGB(const engine::Mat4& matrix, float r, float g, float b, float& outR, float& outG, float& outB);

}  // namespace zo
