// The shared resource context, prepared once over the package's resources.

#include "managers/Context.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <zo/ui/GenericLoader.hpp>

#include <zo/ui/UiButtonLoader.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/ClippingRectangleNode.hpp>
#include <engine/FileUtils.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Preparation happens inside the first getInstance call and leaves its results in the engine's
// shared objects, so the test inspects those and not the context.
TEST(ContextTest, TheFirstCallPreparesSearchPathsSheetsLoadersAndSoundsOnce) {
  engine::testing::Driver driver;
  driver.setResourceRoot(std::string(ZO_RESOURCES_DIR) + "/");
  // Drops a context prepared earlier in the process, so that the next call prepares again. The
  // resource root is set before that, because the sheets are loaded from it.
  Context::resetForTesting();
  auto* files = engine::FileUtils::getInstance();
  // Counted before the first call: exactly six more paths after two calls show that the second
  // added none.
  const std::size_t before = files->getSearchPaths().size();
  Context* context = Context::getInstance();
  EXPECT_EQ(Context::getInstance(), context);
  const std::vector<std::string>& paths = files->getSearchPaths();
  ASSERT_EQ(paths.size(), before + 6) << "the second call prepares nothing";
  // The order matters as well, since the engine tries search paths in turn. The size assertion
  // above keeps the iterator arithmetic in range.
  EXPECT_EQ(std::vector<std::string>(paths.end() - 6, paths.end()),
            (std::vector<std::string>{"scenes", "fonts", "level", "sound", "en.lproj", "vi.lproj"}));

  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* frame : {"bg_game.png", "dialog_panel.png", "btn_hint.png", "item_blank.png", "char34.png"}) {
    EXPECT_NE(frames->getSpriteFrameByName(frame), nullptr) << frame;
  }
  auto* library = engine::NodeLoaderLibrary::getInstance();
  EXPECT_NE(library->getNodeLoader("GameScene"), nullptr);
  EXPECT_NE(dynamic_cast<zo::UiButtonLoader*>(library->getNodeLoader("Button")), nullptr);
  // Has the loader build a node, which shows the type it really creates.
  engine::Node* clip = library->getNodeLoader("ClippingRectangleNode")->loadNode(nullptr, nullptr);
  EXPECT_NE(dynamic_cast<engine::ClippingRectangleNode*>(clip), nullptr);
  EXPECT_NE(dynamic_cast<zo::GenericLoader<GameScene>*>(library->getNodeLoader("GameScene")), nullptr);
  EXPECT_NE(dynamic_cast<zo::GenericLoader<BoosterScene>*>(library->getNodeLoader("BoosterScene")), nullptr);

  // Compares the full list, so an effect missing, added or loaded twice would fail.
  EXPECT_EQ(engine::AudioEngine::getInstance()->getPreloadedEffects(),
            (std::vector<std::string>{"click.wav", "button-click.wav", "positive.wav", "negative.wav"}));
}

}  // namespace
