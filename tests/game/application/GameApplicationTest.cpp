// The launch and the life cycle of the game's application object over a scripted host (the
// library already started by the fake plugin manager, so the launch's own start is refused and
// the launch goes on over the fake host).

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "analytics/ScreenManager.hpp"
#include "application/GameApplication.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/Context.hpp"
#include "managers/GameSettings.hpp"
#include "managers/NotificationAgent.hpp"

#include <support/FakePluginManager.hpp>
#include <zo/core/DataInfo.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLContextAttrs.hpp>
#include <engine/GLView.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

namespace {

TEST(GameApplicationTest, TheLaunchAssemblesTheGameAndTheLifeCycleStopsAndRestartsIt) {
  engine::testing::Driver driver;
  const auto writable = std::filesystem::temp_directory_path() / ("game-application-" + std::to_string(::getpid()));
  std::filesystem::remove_all(writable);
  std::filesystem::create_directories(writable);
  // The package, with an ad configuration without networks (the ad layer then starts at once and
  // leaves nothing waiting on the fake host).
  const auto package = writable.parent_path() / ("game-application-package-" + std::to_string(::getpid()));
  std::filesystem::remove_all(package);
  std::filesystem::create_directories(package / "json");
  for (const auto& entry : std::filesystem::directory_iterator(ZO_RESOURCES_DIR)) {
    if (entry.path().filename() != "json") std::filesystem::create_symlink(entry.path(), package / entry.path().filename());
  }
  std::ofstream(package / "json" / "ads_config_android.json") << R"({"networks":[],"ads":[]})";
  driver.setResourceRoot(package.string() + "/");
  driver.setWritablePath(writable.string());
  zo::testing::FakePluginManager library;
  library.bridge.replyAlways("Platform_getApplicationName", "Pairo Classic");
  GameServiceController::getInstance()->resetForTesting();
  NotificationAgent::getInstance()->resetForTesting();
  Context::resetForTesting();
  engine::FileUtils::getInstance()->purge();

  GameApplication application;
  ASSERT_TRUE(driver.launch(application));
  EXPECT_TRUE(engine::GLView::wereGLContextAttrsSet());
  EXPECT_EQ(engine::GLView::getGLContextAttrs(), (engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
  const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
  ASSERT_GE(paths.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 5),
            (std::vector<std::string>{"sound", "scenes", "fonts", "level", "resources-iphonehd"}));
  EXPECT_EQ(engine::FileUtils::getInstance()->getSearchResolutionsOrder(), std::vector<std::string>{"iphonehd"});
  EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), 2.0f);
  EXPECT_FLOAT_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0f / 60);
  // The sheets' protected textures decoded with the build's key.
  for (const char* frame : {"char1.png", "panel.png", "dialog_panel.png", "bg_loading.png"}) {
    engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    ASSERT_NE(found, nullptr) << frame;
    EXPECT_NE(found->getTexture(), nullptr) << frame;
  }
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.4f);
  // The first-launch gift, once, and the launch counted.
  auto* economy = IAPManager::getInstance();
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 5);
  EXPECT_EQ(economy->getItemBalance(IAPManager::HintId), 1);
  EXPECT_EQ(economy->getItemBalance(IAPManager::ShuffleId), 1);
  EXPECT_FALSE(zo::get<FirstLaunchGift>());
  EXPECT_EQ(zo::get<LaunchCount>(), 1);
  EXPECT_EQ(library.host.arguments("addPlugin").front(), "FirebaseAnalytics");
  EXPECT_EQ(library.bridge.lastMessage("NotificationBridgeUnschedule"), R"({"tag":1})");
  driver.step();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->getChildren().empty());
  EXPECT_NE(std::string(typeid(*scene->getChildren().front()).name()).find("LoadingScene"), std::string::npos);

  // Background: the settings on disk first, the frame loop stopped, the reminder scheduled, the
  // music paused; the foreground reverses the three.
  engine::AudioEngine::getInstance()->playBackgroundMusic("background-music.mp3", true);
  zo::set<MusicEnabled>(false);  // a change the next frame would write
  driver.enterBackground(application);
  EXPECT_FALSE(engine::Director::getInstance()->isAnimationRunning());
  ASSERT_EQ(library.bridge.sent("NotificationBridgeSchedule").size(), 1u);
  const auto reminder = nlohmann::json::parse(library.bridge.lastMessage("NotificationBridgeSchedule"));
  const std::string body = reminder["body"].get<std::string>();
  EXPECT_TRUE(body == "Your tiles miss you! Come back for a quick level." ||
              body == "A new board is waiting for you in Pairo Classic.")
      << "the reminder's text from the dictionary: " << body;
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPaused());
  std::ifstream settings(writable / "vandrel_game_data.json");
  std::stringstream text;
  text << settings.rdbuf();
  EXPECT_NE(text.str().find(R"("1":"0")"), std::string::npos) << text.str();
  const std::size_t clears = library.bridge.sent("NotificationBridgeClearAll").size();
  driver.enterForeground(application);
  EXPECT_TRUE(engine::Director::getInstance()->isAnimationRunning());
  EXPECT_EQ(library.bridge.sent("NotificationBridgeClearAll").size(), clears + 1);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPaused());

  for (const auto& tag : library.bridge.pending()) library.bridge.answer(tag, "false");
  // Everything that holds a bridge goes before the fake library does.
  zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
  zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
  zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
  GameServiceController::getInstance()->resetForTesting();
  NotificationAgent::getInstance()->resetForTesting();
  engine::testing::Driver::resetEngine();  // the screens that hold services go now
  std::filesystem::remove_all(writable);
  std::filesystem::remove_all(package);
}

}  // namespace
