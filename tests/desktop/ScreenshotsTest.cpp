/*
 * Steps the engine through a plain scene, a cross-fade to a red scene and a dialog, and checks
 * which PNG files are left in a temporary folder. Each step is followed by afterFrame, so the
 * numbers in the file names follow the steps: 3 for the first scene, 10 for the fade and what
 * follows it, 3 for the dialog. One picture is then read back to check its size and colour.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Image.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionCrossFade.hpp>
#include <engine/testing/Driver.hpp>

#include <zo/ui/Dialog.hpp>

#include "Screenshots.hpp"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// A solid colour makes the picture easy to check by its bytes, and the class name is expected in
// the file name.
class RedScene : public Scene {
 public:
  static RedScene* create() { return createDefault<RedScene>(); }
  bool init() override {
    if (!Scene::init()) return false;
    addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    return true;
  }
};

std::vector<std::string> files(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  // Directory order is unspecified; with zero-padded frame numbers, sorting by name also sorts by
  // frame.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ScreenshotsTest, OneShotPerSceneShownNamedByFrameAndClass) {
  engine::testing::Driver driver;
  ASSERT_TRUE(driver.enablePixels()) << driver.pixelsUnavailableReason();
  driver.setFrameSize(32, 24);
  driver.setDesignResolution(32, 24, ResolutionPolicy::EXACT_FIT);
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pairo-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  desktop::Screenshots shots(dir.string());
  ASSERT_TRUE(shots.prepare());

  Director::getInstance()->runWithScene(Scene::create());
  for (int i = 0; i < 3; ++i) {
    driver.step();
    shots.afterFrame();
  }
  // A cross-fade: no shot while both scenes show, one when the red scene stays.
  Director::getInstance()->replaceScene(TransitionCrossFade::create(0.05f, RedScene::create()));
  for (int i = 0; i < 10; ++i) {
    driver.step();
    shots.afterFrame();
  }
  // A dialog: shot once its showing has ended, once.
  zo::ui::Dialog* dialog = zo::ui::Dialog::create();
  dialog->show(zo::ui::Dialog::TopLevel);
  for (int i = 0; i < 3; ++i) {
    driver.step();
    shots.afterFrame();
  }
  // The whole folder is compared, so a second shot of a scene or one taken during the fade fails
  // too. The dialog's first step is 3 + 10 + 1 = 14.
  EXPECT_EQ(files(dir), (std::vector<std::string>{"frame-000001-scene-Scene.png", "frame-000007-scene-RedScene.png",
                                                  "frame-000014-dialog-Dialog.png"}));
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile((dir / "frame-000007-scene-RedScene.png").string()));
  EXPECT_EQ(image->getWidth(), 32);
  // Full red and no green in the first pixel: the red scene alone, not a blend.
  EXPECT_EQ(image->getData()[0], 255);
  EXPECT_EQ(image->getData()[1], 0);
  image->release();
  fs::remove_all(dir);
}

}  // namespace
