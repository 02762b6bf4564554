#pragma once

namespace engine {

/// A 4 x 4 float matrix, column-major (m[column * 4 + row]), acting on column vectors.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return Mat4(); }
  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  /// this x other.
  Mat4 operator*(const Mat4& other) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
      for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += at(row, k) * other.at(k, c);
        r.at(row, c) = sum;
      }
    }
    return r;
  }
  void multiply(const Mat4& other) { *this = *this * other; }
  /// out = this x (x, y, z, w).
  void transformVector(float x, float y, float z, float w, float out[4]) const {
    const float in[4] = {x, y, z, w};
    for (int row = 0; row < 4; ++row) {
      out[row] = 0;
      for (int k = 0; k < 4; ++k) out[row] += at(row, k) * in[k];
    }
  }
  bool operator==(const Mat4& o) const {
    for (int i = 0; i < 16; ++i) {
      if (m[i] != o.m[i]) return false;
    }
    return true;
  }
};

}  // namespace engine
