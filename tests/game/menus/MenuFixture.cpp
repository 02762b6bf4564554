/*
 * Builds a fresh game around each menu test and takes it down again. Much of the state lives in
 * singletons and in the service locator and would outlast a test, so set-up resets or replaces it
 * in dependency order: driver and folder, scripted host, settings, managers, services, and last
 * the scene. Tear-down answers what is still pending, ends the engine and then lets go of the
 * services. The small helpers step the driver or read what the fakes recorded.
 */
#include "game/menus/MenuFixture.hpp"

#include "game/support/GameDriver.hpp"

#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "common/LanguageSwitcher.hpp"
#include "data/GameData.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/AppRateManager.hpp"
#include "managers/Context.hpp"
#include "managers/PlatformAgent.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/Application.hpp>
#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/Scene.hpp>
#include <engine/UserDefault.hpp>

#include <nlohmann/json.hpp>

namespace menustest {

namespace {

// The application object of the tests: it records the pages it is asked to open.
class TestApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Created on first use and kept until the process ends, so all tests share one object; set-up
// therefore clears its list of opened pages.
TestApplication& application() {
  static TestApplication* app = new TestApplication();
  return *app;
}

}  // namespace

void MenuFixture::SetUp() {
  driver_ = std::make_unique<engine::testing::Driver>();
  writable_ = gametest::freshProcessFolder("menus-test");
  gametest::prepareDriver(*driver_, writable_);
  application().clearOpenedURLs();

  plugins_ = std::make_unique<zo::testing::FakePluginManager>();
  // Has to follow the creation of plugins_, which owns the bridge that host() returns. This is the
  // number behind the "Version 1.2.3" texts.
  host().replyAlways("Platform_getVersionName", "1.2.3");
  settings_ = std::make_unique<Settings>();
  settings_->initialize();
  engine::UserDefault::getInstance()->reload();
  GameServiceController::getInstance()->resetForTesting();
  PlatformAgent::getInstance()->resetForTesting();
  // Answers the connection tests that are waiting by now, so the tests start as if online.
  for (const auto& tag : host().pending("Platform_testConnection")) host().answer(tag, "true");
  AppRateManager::resetForTesting();
  Context::resetForTesting();
  Context::getInstance();
  LanguageSwitcher::getInstance()->resetForTesting();
  LanguageSwitcher::getInstance()->initialize();
  GameData::getInstance()->setHighScore(0);
  setBalances(0, 0, 0);

  analytics_ = std::make_shared<gametest::RecordingAnalytics>();
  stack_ = std::make_shared<StackScreenManager>();
  ads_ = std::make_shared<gametest::FakeAdsManager>();
  // getService() gives access to the locator's own slot, so assigning to it installs the service.
  zo::core::ServiceLocator::impl_.getService<AnalyticsManager>() = analytics_;
  auto screens = std::make_shared<AnalyticsScreenManager>(analytics_, stack_);
  zo::core::ServiceLocator::impl_.getService<ScreenManager>() = screens;
  zo::core::noAwait(screens->initialize());  // leaves "Transition" at the bottom
  zo::core::ServiceLocator::impl_.getService<AdsManager>() = ads_;

  scene_ = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene_);
  driver_->step();
  // Sounds recorded during start-up are dropped, so effects() starts empty in each test.
  engine::AudioEngine::getInstance()->clearCalls();
}

void MenuFixture::TearDown() {
  ads_->settle();
  // Requests still open are answered while the engine is alive, so their callbacks do not run
  // after it has gone.
  for (const auto& tag : host().pending()) host().answer(tag, "false");
  driver_.reset();
  // A screen that went with the engine may have asked for a show on its way out.
  ads_->settle();
  zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
  zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
  zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
  AppRateManager::resetForTesting();
  GameServiceController::getInstance()->resetForTesting();
  settings_.reset();
  plugins_.reset();
  // With an error code, remove_all() reports a failure instead of throwing, so a folder that
  // cannot be deleted does not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(writable_, ec);
}

const std::vector<std::string>& MenuFixture::screenStack() const { return stack_->getScreens(); }

zo::ui::Dialog* MenuFixture::topDialog() const { return zo::ui::LegacyDialogManager::getInstance()->getTopDialog(); }

bool MenuFixture::untilShown(zo::ui::Dialog* dialog) {
  // 120 steps are the two seconds promised in the header, at 60 steps a second.
  return driver_->stepUntil([dialog] { return dialog->isActive(); }, 120);
}

void MenuFixture::settle() { driver_->stepFor(1.0f); }

// The files of the effects played since the recording was last cleared, in order; music calls are
// skipped.
std::vector<std::string> MenuFixture::effects() const {
  std::vector<std::string> files;
  for (const auto& call : driver_->audioCalls()) {
    if (call.name == "playEffect") files.push_back(call.file);
  }
  return files;
}

void MenuFixture::setBalances(int gems, int hints, int shuffles) {
  auto* economy = IAPManager::getInstance();
  for (const auto& [id, amount] :
       {std::pair{IAPManager::GemId, gems}, {IAPManager::HintId, hints}, {IAPManager::ShuffleId, shuffles}}) {
    // Takes the whole balance before giving the new amount, so the result is exact whatever was
    // there: from 7 gems, asking for 5 goes through 0 to 5.
    economy->takeItem(id, economy->getItemBalance(id));
    economy->giveItem(id, amount);
  }
}

std::string MenuFixture::lastMail(const std::string& member) {
  const auto mail = nlohmann::json::parse(host().lastMessage("Platform_sendMail"), nullptr, false);
  if (!mail.is_object() || !mail.contains(member)) return "<none>";
  return mail[member].get<std::string>();
}

}  // namespace menustest
