/*
 * Supplies the display constants and picks the resource package. getResourcesPackage gathers the
 * inputs and leaves the choice to resourcesPackageFor, which depends on its arguments alone.
 */
#include "config/Configuration.hpp"

#include "config/GameConfig.hpp"

#include <engine/Director.hpp>
#include <engine/GLView.hpp>

#include <algorithm>

namespace config {

Configuration* Configuration::getInstance() {
  static Configuration instance;
  return &instance;
}

const engine::Size& Configuration::getDesignResolution() const {
  static const engine::Size design(480.0f, 320.0f);
  return design;
}

int Configuration::resourcesPackageFor(int sizeClass, const engine::Size& frameSize) {
  switch (sizeClass) {
    case 3: return 2;
    case 2: return 1;
    case 0: break;
    default: return 0;
  }
  // The tighter side decides: a 1920 x 1080 frame gives min(3.375, 4) = 3.375 and package 2, and
  // 1280 x 720 gives min(2.25, 2.67) = 2.25 and package 1.
  const float scale = std::min(frameSize.height / 320.0f, frameSize.width / 480.0f);
  if (scale >= 3.0f) return 2;
  if (scale >= 1.5f) return 1;
  return 0;
}

int Configuration::getResourcesPackage() const {
  const int sizeClass = getScreenSize();
  engine::Size frame;
  if (sizeClass == 0) {
    // Without a view the frame keeps its default-constructed size.
    if (auto* view = engine::Director::getInstance()->getOpenGLView()) frame = view->getFrameSize();
  }
  return resourcesPackageFor(sizeClass, frame);
}

std::string Configuration::getPackageName() const { return GameConfig::packageName(); }

}  // namespace config
