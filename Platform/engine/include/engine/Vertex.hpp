#pragma once

#include <cstdint>

#include <engine/Color4B.hpp>

namespace engine {

/// A vertex as the renderer draws it: a position in world points, a colour (premultiplied by
/// its alpha for the premultiplied blend) and a texture coordinate. Quads are given as four
/// vertices: bottom left, bottom right, top left, top right.
struct Vertex {
  float x = 0;
  float y = 0;
  Color4B color;
  float u = 0;
  float v = 0;
};

}  // namespace engine
