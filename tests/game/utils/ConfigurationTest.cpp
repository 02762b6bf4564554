/*
 * Checks that a known size class decides the resources package alone, and that the frame size
 * counts only when the class is 0.
 */
#include "config/Configuration.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ConfigurationTest, ThePackageFollowsTheSizeClassOrTheFrame) {
  auto* configuration = config::Configuration::getInstance();
  EXPECT_EQ(configuration->getDesignResolution(), engine::Size(480, 320));
  EXPECT_EQ(configuration->getScreenSize(), 2);
  EXPECT_EQ(configuration->getResourcesPackage(), 1);

  struct Case {
    int sizeClass;
    engine::Size frame;
    int package;
  };
  // Class 7 falls back to package 0, as does an empty frame; 960x640 gives package 1 and 1920x1080
  // gives 2.
  const Case cases[] = {
      {3, {}, 2},           {2, {}, 1},         {1, {}, 0},         {7, {}, 0},
      {0, {1920, 1080}, 2}, {0, {960, 640}, 1}, {0, {480, 320}, 0}, {0, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(config::Configuration::resourcesPackageFor(c.sizeClass, c.frame), c.package)
        << c.sizeClass << " " << c.frame.width << "x" << c.frame.height;
  }
}

}  // namespace
