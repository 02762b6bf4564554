#pragma once

#include <engine/Mat4.hpp>

namespace zo {

/// Hue (degrees), saturation, brightness and contrast of a tint, and the colour matrix they make:
/// composite = contrast x brightness x saturation x hue (the hue applied first). The matrices
/// are rebuilt lazily: a setter that changes nothing does nothing, a change marks only its own
/// component and the composite, and `updateMatrix` rebuilds what is marked.
class HsvProtocol {
 public:
  HsvProtocol() = default;
  virtual ~HsvProtocol() = default;

  void setHue(float degrees);
  void setSaturation(float value);
  void setBrightness(float value);
  void setContrast(float value);
  float getHue() const { return hue_; }
  float getSaturation() const { return saturation_; }
  float getBrightness() const { return brightness_; }
  float getContrast() const { return contrast_; }

  /// The composite as it was last built (call `updateMatrix` first).
  const engine::Mat4& getHsvMatrix() const { return composite_; }
  /// Rebuilds the marked components and then the composite; true when the composite was rebuilt.
  virtual bool updateMatrix();

  void updateHueMatrix();
  void updateSaturationMatrix();
  void updateBrightnessMatrix();
  void updateContrastMatrix();

 private:
  float hue_ = 0.0f;
  float saturation_ = 1.0f;
  float brightness_ = 0.0f;
  float contrast_ = 1.0f;

  engine::Mat4 composite_;
  engine::Mat4 hueMatrix_;
  engine::Mat4 saturationMatrix_;
  engine::Mat4 brightnessMatrix_;
  engine::Mat4 contrastMatrix_;

  bool compositeDirty_ = true;
  bool hueDirty_ = true;
  bool saturationDirty_ = true;
  bool brightnessDirty_ = true;
  bool contrastDirty_ = true;
};

}  // namespace zo
