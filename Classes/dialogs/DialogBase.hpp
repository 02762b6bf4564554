#pragma once

#include <zo/ui/Dialog.hpp>

/// The base of the game's modal dialogs over the library dialog: it takes every touch (a tap
/// that ends outside its content hides it, unless the dialog ignores touches outside), centres
/// itself on the window, silences the sound effects while it is on the stage, and builds its
/// entrance, exit and backdrop from six constant style queries, all false here.
class DialogBase : public zo::ui::Dialog {
 public:
  /// Seconds and elastic period of the horizontal slide.
  static constexpr float TransitionDuration = 0.8f;
  static constexpr float TransitionRatio = 0.8f;
  /// Seconds of the blurred backdrop's fade.
  static constexpr float FadingDuration = 0.8f;
  /// The pop-out: growth and shrink, and the dimming layer's fade.
  static constexpr float PopOutShowDuration = 0.3f;
  static constexpr float PopOutHideDuration = 0.2f;
  static constexpr float PopOutPeriod = 0.6f;
  static constexpr float DimmingDuration = 0.2f;
  static constexpr int DimmingOpacity = 150;
  static constexpr int FixedDimOpacity = 128;
  /// The name of the pop-out's dimming layer in the container.
  static constexpr const char* DimmingLayerName = "layer_color";

  ~DialogBase() override;
  bool init() override;
  /// The library dialog's enter, then every sound effect paused.
  void onEnter() override;
  /// The library dialog's exit, then the effects resumed.
  void onExit() override;

  /// Slide in from the left and out to the right.
  virtual bool useTransition() const { return false; }
  /// A blurred picture of the screen behind the dialog.
  virtual bool blurBackground() const { return false; }
  /// Grow from nothing and shrink back, over a dimming layer.
  virtual bool usePopOutTransition() const { return false; }
  /// Fade the blurred picture in (with `blurBackground` only).
  virtual bool fadeBlurBackground() const { return false; }
  /// Not centred on the window.
  virtual bool isFullscreen() const { return false; }
  /// A fixed dark layer behind the dialog.
  virtual bool fadeBackground() const { return false; }
};
