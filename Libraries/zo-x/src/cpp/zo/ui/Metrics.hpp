#pragma once

namespace zo::ui {

/// A length between the three units that meet at the engine-host boundary: engine points (the
/// design-resolution units), native pixels (the frame buffer's and the host views' units) and
/// density-independent pixels (native pixels divided by the display density). Each `from...`
/// reads the density and the pixel-to-point ratio afresh.
class Metrics {
 public:
  Metrics(float pixel, float density, float ratio);

  static Metrics fromPoint(float points);
  static Metrics fromPixel(float pixels);
  static Metrics fromDip(float dips);

  float toPoint() const;
  float toPixel() const;
  float toDip() const;

  /// Native pixels per engine point: the frame height over the window height under the
  /// fixed-height policy, the widths under fixed width, and 1 (after an assertion line) under
  /// any other policy.
  static float getPixelToPointRatio();
  /// The display density the host reports; a reply that is not a number is logged and read as 1.
  static float getDensity();

 private:
  float pixel_;
  float density_;
  float ratio_;
};

}  // namespace zo::ui
