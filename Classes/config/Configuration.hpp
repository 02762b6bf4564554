#pragma once

// The game's fixed display configuration: the 480 x 320 design resolution and the screen-size
// class (2), which selects resource package 1. Class 3 gives package 2, other non-zero classes 0,
// and class 0 follows the window's frame size.

#include <engine/Size.hpp>

#include <string>

namespace config {

class Configuration {
 public:
  static constexpr int ScreenSizeClass = 2;

  static Configuration* getInstance();

  const engine::Size& getDesignResolution() const;
  int getScreenSize() const { return ScreenSizeClass; }
  int getResourcesPackage() const;
  std::string getPackageName() const;

  /// The package of a screen-size class; class 0 uses the frame size in pixels.
  static int resourcesPackageFor(int sizeClass, const engine::Size& frameSize);
};

}  // namespace config
