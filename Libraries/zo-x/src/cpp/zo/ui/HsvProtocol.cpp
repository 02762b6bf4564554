#include <zo/ui/ColorMatrix.hpp>
#include <zo/ui/HsvProtocol.hpp>

namespace zo {
namespace {

bool store(float& field, float value, bool& dirty, bool& compositeDirty) {
  if (field == value) return false;
  field = value;
  dirty = true;
  compositeDirty = true;
  return true;
}

}  // namespace

void HsvProtocol::setHue(float degrees) { store(hue_, degrees, hueDirty_, compositeDirty_); }
void HsvProtocol::setSaturation(float value) { store(saturation_, value, saturationDirty_, compositeDirty_); }
void HsvProtocol::setBrightness(float value) { store(brightness_, value, brightnessDirty_, compositeDirty_); }
void HsvProtocol::setContrast(float value) { store(contrast_, value, contrastDirty_, compositeDirty_); }

void HsvProtocol::updateHueMatrix() {
  if (!hueDirty_) return;
  hueDirty_ = false;
  hueMatrix_ = createHueMatrix(hue_);
}

void HsvProtocol::updateSaturationMatrix() {
  if (!saturationDirty_) return;
  saturationDirty_ = false;
  saturationMatrix_ = createSaturationMatrix(saturation_);
}

void HsvProtocol::updateBrightnessMatrix() {
  if (!brightnessDirty_) return;
  brightnessDirty_ = false;
  brightnessMatrix_ = createBrightnessMatrix(brightness_);
}

void HsvProtocol::updateContrastMatrix() {
  if (!contrastDirty_) return;
  contrastDirty_ = false;
  contrastMatrix_ = createContrastMatrix(contrast_);
}

bool HsvProtocol::updateMatrix() {
  updateHueMatrix();
  updateSaturationMatrix();
  updateBrightnessMatrix();
  updateContrastMatrix();
  if (!compositeDirty_) return false;
  compositeDirty_ = false;
  composite_ = contrastMatrix_ * brightnessMatrix_ * saturationMatrix_ * hueMatrix_;
  return true;
}

}  // namespace zo
