// The launch and the life cycle of the game's application object over a scripted host (the
// library already started by the fake plugin manager, so the launch's own start is refused and
// the launch goes on over the fake host).

#include "ads/AdsManager.hpp"
#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "analytics/ScreenManager.hpp"
#include "application/GameApplication.hpp"
#include "data/LevelData.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/Context.hpp"
#include "managers/GameSettings.hpp"
#include "managers/NotificationAgent.hpp"
#include "menus/LoadingScene.hpp"
#include "menus/MainScene.hpp"
#include "scenes/GameScene.hpp"

#include <support/FakePluginManager.hpp>
#include <zo/core/DataInfo.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLContextAttrs.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <typeinfo>

namespace {

// A package made of the project's resources with its own ad configuration (an empty text: no such
// file) and, when given, its own level data (an empty text: no such file); a fresh writable folder
// and a scripted host.
class GameApplicationTest : public ::testing::Test {
 protected:
  void prepare(const std::string& adConfiguration, const std::optional<std::string>& levelData = std::nullopt) {
    const std::string id = std::to_string(::getpid());
    writable_ = std::filesystem::temp_directory_path() / ("game-application-" + id);
    package_ = std::filesystem::temp_directory_path() / ("game-application-package-" + id);
    for (const auto& folder : {writable_, package_}) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
    }
    std::filesystem::create_directories(package_ / "json");
    for (const auto& entry : std::filesystem::directory_iterator(ZO_RESOURCES_DIR)) {
      const auto name = entry.path().filename();
      if (name == "json" || (levelData && name == "leveldata.json")) continue;
      std::filesystem::create_symlink(entry.path(), package_ / name);
    }
    if (!adConfiguration.empty()) std::ofstream(package_ / "json" / "ads_config_android.json") << adConfiguration;
    if (levelData && !levelData->empty()) std::ofstream(package_ / "leveldata.json") << *levelData;
    driver_.setResourceRoot(package_.string() + "/");
    driver_.setWritablePath(writable_.string());
    library_.bridge.replyAlways("Platform_getApplicationName", "Pairo Classic");
    GameServiceController::getInstance()->resetForTesting();
    NotificationAgent::getInstance()->resetForTesting();
    Context::resetForTesting();
    engine::FileUtils::getInstance()->purge();
  }

  void TearDown() override {
    for (const auto& tag : library_.bridge.pending()) library_.bridge.answer(tag, "false");
    // Everything that holds a bridge goes before the fake library does.
    zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
    zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
    zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
    GameServiceController::getInstance()->resetForTesting();
    NotificationAgent::getInstance()->resetForTesting();
    engine::testing::Driver::resetEngine();  // the screens that hold services go now
    std::filesystem::remove_all(writable_);
    std::filesystem::remove_all(package_);
  }

  std::string readWritable(const char* name) const {
    std::ifstream in(writable_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::testing::Driver driver_;
  zo::testing::FakePluginManager library_;
  std::filesystem::path writable_;
  std::filesystem::path package_;
};

TEST_F(GameApplicationTest, TheLaunchAssemblesTheGameAndTheLifeCycleStopsAndRestartsIt) {
  // An ad configuration without networks: the ad layer then starts at once and leaves nothing
  // waiting on the fake host.
  prepare(R"({"networks":[],"ads":[]})");
  engine::testing::Driver& driver = driver_;
  zo::testing::FakePluginManager& library = library_;
  const auto& writable = writable_;

  GameApplication application;
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(driver.launch(application));
  EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view) << "the view the engine made is kept";
  EXPECT_NE(view->getViewName(), GameApplication::ViewTitle);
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
  // Before any frame: the spent gift's flag is on disk with the balances it gave, so a process
  // killed now does not give it again.
  EXPECT_NE(readWritable("vandrel_game_data.json").find(R"("2":"0")"), std::string::npos)
      << readWritable("vandrel_game_data.json");
  const auto balances = nlohmann::json::parse(readWritable("vandrel_economy.json"), nullptr, false);
  ASSERT_TRUE(balances.is_object());
  EXPECT_EQ(balances.value(IAPManager::GemId, 0), 5);
  EXPECT_EQ(balances.value(IAPManager::HintId, 0), 1);
  EXPECT_EQ(balances.value(IAPManager::ShuffleId, 0), 1);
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
}

TEST_F(GameApplicationTest, AnAnalyticsAnswerInsideTheServicesStartReadsTheAdConfigurationBeforeTheSearchPaths) {
  prepare(R"({"networks":[],"ads":[]})");
  // The host answers inside the request: the screens and the ads are initialised within the
  // services' start, before the launch has set its search paths.
  library_.bridge.setAsyncMode("FirebaseAnalyticsBridgeInitialize", zo::testing::FakeMessageBridge::AsyncMode::Inline);
  library_.bridge.replyAlways("FirebaseAnalyticsBridgeInitialize", "true");
  GameApplication application;
  ASSERT_TRUE(driver_.launch(application));
  driver_.step();
  auto ads = std::dynamic_pointer_cast<MultiAdsManager>(zo::core::ServiceLocator::impl_.getService<AdsManager>());
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->isReady()) << "the configuration is found from the package's root";
  EXPECT_EQ(zo::core::ServiceLocator::impl_.getService<ScreenManager>()->getCurrentScreen(), "Transition");
  EXPECT_NE(driver_.findByClass<LoadingScene>(), nullptr);
}

TEST_F(GameApplicationTest, ABrokenLevelFileOrAdConfigurationLeavesThatPartNotReadyAndTheLaunchGoesOn) {
  struct Case {
    const char* why;
    const char* adConfiguration;
    const char* levelData;
    const char* levelLine;
  };
  const Case cases[] = {
      {"missing", "", "", "leveldata.json is missing or empty"},
      {"malformed", R"({"networks":[)", R"({"level_1":{"board":)", "leveldata.json is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    prepare(c.adConfiguration, std::string(c.levelData));
    driver_.clearLogs();
    GameApplication application;
    ASSERT_TRUE(driver_.launch(application));
    EXPECT_EQ(driver_.logCount(c.levelLine, static_cast<int>(engine::LogPriority::Error)), 1u);
    EXPECT_EQ(LevelData::getInstance()->createBoard(1), std::vector<int>{}) << "no level templates";
    ASSERT_TRUE(library_.bridge.answerOldest("FirebaseAnalyticsBridgeInitialize", "true"));
    driver_.step(3);
    EXPECT_EQ(driver_.logCount("the ad layer did not start", static_cast<int>(engine::LogPriority::Error)), 1u);
    auto ads = std::dynamic_pointer_cast<MultiAdsManager>(zo::core::ServiceLocator::impl_.getService<AdsManager>());
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->isReady());
    // The game goes on past the loading screen (to play on a first launch, to the menu after:
    // the settings of this process are those of its first launch).
    driver_.stepFor(3.5f);
    if (zo::get<LaunchCount>() == 1) {
      EXPECT_NE(driver_.findByClass<GameScene>(), nullptr) << driver_.dump();
    } else {
      EXPECT_NE(driver_.findByClass<MainScene>(), nullptr) << driver_.dump();
    }
    TearDown();
  }
}

}  // namespace
