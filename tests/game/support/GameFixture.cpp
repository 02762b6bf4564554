/*
 * Each test gets a new driver and writable folder, while the game's singletons live as long as the
 * process and are therefore reset by hand. SetUp builds from the bottom up: driver, library,
 * settings, game singletons, services, then balances and an empty running scene. startLibrary()
 * and provideServices() are the two steps a derived fixture can replace. TearDown goes the other
 * way, and lets waiting flows finish while the driver can still step frames. The helpers below
 * read the results back from the driver, the economy and the screen stack.
 */
#include "game/support/GameFixture.hpp"

#include "game/support/GameDriver.hpp"

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "common/LanguageSwitcher.hpp"
#include "data/GameData.hpp"
#include "data/LevelData.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/Context.hpp"
#include "managers/PlatformAgent.hpp"
#include "scenes/GameScene.hpp"

#include <support/FakePluginManager.hpp>

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/ui/Dialog.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionScene.hpp>

namespace gametest {

GameFixture::GameFixture() = default;

GameFixture::~GameFixture() = default;

void GameFixture::startLibrary() {
  // Comes before the agent, whose connection test is then found in this manager's bridge.
  plugins_ = std::make_unique<zo::testing::FakePluginManager>();
  plugins_->bridge.replyAlways("PlayBridgeIsLoggedIn", "false");
  PlatformAgent::getInstance();
  // The agent of this process tests the connection once: answered, so that nothing waits on it.
  for (const auto& tag : plugins_->bridge.pending("Platform_testConnection")) plugins_->bridge.answer(tag, "true");
}

void GameFixture::provideServices() {
  analytics_ = std::make_shared<RecordingAnalytics>();
  screens_ = std::make_shared<StackScreenManager>();
  // The analytics wrapper goes to the locator, while screens_ keeps the inner stack so that
  // screenStack() can read it directly.
  auto screens = std::make_shared<AnalyticsScreenManager>(analytics_, screens_);
  zo::core::noAwait(screens->initialize());
  ads_ = std::make_shared<FakeAdsManager>();
  zo::core::ServiceLocator::impl_.provide<AnalyticsManager>(analytics_);
  zo::core::ServiceLocator::impl_.provide<ScreenManager>(screens);
  zo::core::ServiceLocator::impl_.provide<AdsManager>(ads_);
}

void GameFixture::SetUp() {
  driver_ = std::make_unique<engine::testing::Driver>();
  writable_ = freshProcessFolder("game-test");
  prepareDriver(*driver_, writable_);
  // Needs the driver prepared above, and precedes the singletons below so that they start over a
  // running library.
  startLibrary();

  settings_ = std::make_unique<Settings>();
  settings_->initialize();
  GameServiceController::getInstance()->resetForTesting();
  GameServiceController::getInstance()->initialize();
  Context::resetForTesting();
  Context::getInstance();
  LanguageSwitcher::getInstance()->resetForTesting();
  LanguageSwitcher::getInstance()->initialize();
  LevelData::getInstance()->initialize("leveldata.json");
  provideServices();

  GameData::getInstance()->resetForTesting();
  // Balances left by an earlier test of the process are replaced, not added to.
  setBalances(0, 0, 0);
  // A static counter, which would otherwise carry over from the test before.
  GameScene::_numLose = 0;

  scene_ = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene_);
  // The first step lets the empty scene start; sounds recorded up to here are then dropped, so
  // effects() lists only what the test itself causes.
  driver_->step();
  engine::AudioEngine::getInstance()->clearCalls();
}

void GameFixture::TearDown() {
  // No flow may be left waiting on the scripted ads when the engine goes: the screens leave (an
  // exit may start one more interstitial), then every waiting show is answered.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  driver_->step(2);
  // ads_ stays null when an override of provideServices() puts in another ads service.
  if (ads_) ads_->settle();
  // Gives the flows just resumed by their answers frames to finish in.
  driver_->step(2);
  // Read before the teardown below, so lines logged from there on do not count against the test.
  if (expectCleanLog_) {
    for (const auto& entry : engine::LogCapture::entries()) {
      if (entry.priority >= 5) ADD_FAILURE() << "log: " << entry.tag << ": " << entry.message;
    }
  }
  zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
  zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
  zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
  // This static pointer outlives the scene, so it is cleared before the next test can read it.
  GameScene::_lblComboX2 = nullptr;
  GameServiceController::getInstance()->resetForTesting();
  driver_.reset();
  settings_.reset();
  plugins_.reset();
  // With an error code, a folder that can't be removed does not throw out of the teardown.
  std::error_code ec;
  std::filesystem::remove_all(writable_, ec);
}

std::vector<std::string> GameFixture::effects() const {
  std::vector<std::string> files;
  for (const auto& call : driver_->audioCalls()) {
    if (call.name == "playEffect") files.push_back(call.file);
  }
  return files;
}

std::string GameFixture::writtenFile(const std::string& name) const {
  return engine::DurableFile((writable_ / name).string()).read();
}

void GameFixture::setBalances(int gems, int hints, int shuffles) {
  auto* economy = IAPManager::getInstance();
  for (const auto& [id, amount] :
       {std::pair{IAPManager::GemId, gems}, {IAPManager::HintId, hints}, {IAPManager::ShuffleId, shuffles}}) {
    // Taking the whole present balance first makes the result exact: with 30 hints held and 5
    // asked for, 30 are taken and 5 given.
    economy->takeItem(id, economy->getItemBalance(id));
    economy->giveItem(id, amount);
  }
}

int GameFixture::balance(const char* item) const { return IAPManager::getInstance()->getItemBalance(item); }

const std::vector<std::string>& GameFixture::screenStack() const { return screens_->getScreens(); }

std::string GameFixture::fullBoard() {
  std::string board;
  // Integer division gives four tiles in a row the same picture: indexes 0 to 3 give 1, and 132 to
  // 135 give 34. The text starts "1_1,1_1,1_1,1_1,2_1" and has no comma at either end.
  for (int i = 0; i < 136; ++i) board += (i ? "," : "") + std::to_string(i / 4 + 1) + "_1";
  return board;
}

zo::ui::Dialog* GameFixture::topDialog() {
  // During a scene transition there is no dialog to tap.
  if (dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())) return nullptr;
  return zo::ui::LegacyDialogManager::getInstance()->getTopDialog();
}

}  // namespace gametest
