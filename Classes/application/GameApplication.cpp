/*
 * Drives the application's launch and its moves to and from the background. The launch runs in a
 * fixed order: view, plugins and services, search paths, preferences and language, textures, saved
 * data, notifications, first-launch gift and finally the loading scene. Later steps rely on what
 * earlier ones set up, so moving one needs care. The background and foreground handlers mirror
 * each other for animation, music and notifications.
 */
#include "application/GameApplication.hpp"

#include "application/ServiceUtils.hpp"
#include "common/LanguageSwitcher.hpp"
#include "config/Configuration.hpp"
#include "config/GameConfig.hpp"
#include "data/GameData.hpp"
#include "data/LevelData.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/Context.hpp"
#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"
#include "managers/NotificationAgent.hpp"
#include "menus/LoadingScene.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/ToString.hpp>
#include <zo/services/GenericFullScreenAd.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLContextAttrs.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>
#include <engine/ProtectedTexture.hpp>
#include <engine/ResolutionPolicy.hpp>
#include <engine/SpriteFrameCache.hpp>

#include <array>

#ifndef ZO_TEXTURE_KEY_PARTS
#error "ZO_TEXTURE_KEY_PARTS: the build's texture key (ZO_TEXTURE_KEY) must be set"
#endif

namespace {

constexpr std::array<std::uint32_t, 4> kTextureKey{ZO_TEXTURE_KEY_PARTS};

struct ResolutionRow {
  float scale;
  const char* order;
  const char* folder;
};
constexpr ResolutionRow kResolutions[] = {
    {1.0f, "iphone", "resources-iphone"},
    {2.0f, "iphonehd", "resources-iphonehd"},
    {4.0f, "ipadhd", "resources-ipadhd"},
};

}  // namespace

// The checked at() throws std::out_of_range for an index outside 0 to 3; a negative one becomes a
// huge size_t and is refused too.
std::uint32_t GameApplication::textureKeyPart(int index) { return kTextureKey.at(static_cast<std::size_t>(index)); }

void GameApplication::initGLContextAttrs() {
  engine::GLView::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}

void GameApplication::setupSearchPaths() const {
  auto* files = engine::FileUtils::getInstance();
  for (const char* path : {"sound", Context::SceneFolder, "fonts", "level"}) files->addSearchPath(path);
}

void GameApplication::setupSearchResolutionOrders() const {
  const int package = config::Configuration::getInstance()->getResourcesPackage();
  // The package number indexes kResolutions directly, so it has to stay within the three rows; any
  // other value leaves the scale and search order untouched. Package 1, for example, gives scale
  // 2, order "iphonehd" and folder "resources-iphonehd".
  if (package < 0 || package > 2) return;
  const ResolutionRow& row = kResolutions[package];
  engine::Director::getInstance()->setContentScaleFactor(row.scale);
  auto* files = engine::FileUtils::getInstance();
  files->setSearchResolutionsOrder({row.order});
  files->addSearchPath(row.folder);
}

void GameApplication::loadSpriteSheets() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : Sheets) {
    // Each sheet name yields two files, the frame list ending in .plist and the texture with the
    // protected extension.
    frames->addSpriteFramesWithFile(zo::toString(sheet, ".plist"),
                                    zo::toString(sheet, engine::ProtectedTexture::EXTENSION));
  }
}

bool GameApplication::applicationDidFinishLaunching() {
  engine::logWithPriority(engine::LogPriority::Info, TAG, "%s: the launch begins", TAG);
  auto* director = engine::Director::getInstance();
  // A view that already exists is kept; one is created only when the director has none.
  if (director->getOpenGLView() == nullptr) director->setOpenGLView(engine::GLView::create(ViewTitle));

  // Plugins come before services because a service may create its bridge through PluginManager, as
  // FirebaseAnalyticsManager does when it initialises.
  zo::core::PluginManager::initializePlugins();
  zo::services::GenericFullScreenAd::setConnectionTestHost(config::GameConfig::connectionTestHost());
  ServiceUtils::initializeServices();

  // The paths and the resolution order have to be in place before the sprite sheets and JSON files
  // below are looked up by bare name.
  setupSearchPaths();
  setupSearchResolutionOrders();
  GPreferences::getInstance()->initialize();
  LanguageSwitcher::getInstance()->initialize();
  GameServiceController::getInstance()->initialize();

  // All four key parts are set before the sheets load, since their textures are in the protected
  // format.
  for (int part = 0; part < 4; ++part) engine::ProtectedTexture::setKeyPart(part, textureKeyPart(part));
  loadSpriteSheets();

  const engine::Size& design = config::Configuration::getInstance()->getDesignResolution();
  if (auto* view = director->getOpenGLView()) {
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::FIXED_HEIGHT);
  }
  director->setDisplayStats(false);
  director->setAnimationInterval(FrameInterval);

  Context::getInstance();
  engine::logWithPriority(engine::LogPriority::Info, TAG, "%s: the launch has ended", TAG);

  GameData::getInstance()->load("gamedata.json");
  LevelData::getInstance()->initialize("leveldata.json");

  auto* notifications = NotificationAgent::getInstance();
  // The language is looked up on each call, not captured, so texts requested after a language
  // switch come out in the new language.
  notifications->setTextSource([](const std::string& key) {
    auto* languages = LanguageSwitcher::getInstance();
    return languages->getText(languages->getCurrentLanguage(), key);
  });
  notifications->initialize();
  // The player is in the game now, so notifications already shown and those still scheduled are
  // both dropped; applicationDidEnterBackground schedules them again.
  notifications->clearAll();
  notifications->unscheduleAll();

  if (zo::get<FirstLaunchGift>()) {
    // The gift and its mark are one write of the balances: a process killed before the flag below
    // reaches its file finds the gift given on the next launch and only clears the flag.
    IAPManager::getInstance()->giveOnce(FirstLaunchGiftGrant,
                                        {{IAPManager::GemId, 5}, {IAPManager::HintId, 1}, {IAPManager::ShuffleId, 1}});
    zo::set<FirstLaunchGift>(false);
    // Flushed at once so that the cleared flag does not wait for the next regular write.
    GPreferences::getInstance()->flush();
  }
  // Counted after the gift step, so a stored count of 0 becomes 1 during the first launch.
  zo::set<LaunchCount>(zo::get<LaunchCount>() + 1);

  // Opened last among the loading steps, when game data, level data, texts and sprite frames have
  // been requested.
  LoadingScene::openScene();
  engine::AudioEngine::getInstance()->setBackgroundMusicVolume(MusicVolume);
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  // What the frame loop would write next is written now: a process killed in the background
  // keeps it.
  GPreferences::getInstance()->flush();
  engine::Director::getInstance()->stopAnimation();
  // Reminders are scheduled only while the game is in the background; returning to the foreground
  // cancels them.
  NotificationAgent::getInstance()->scheduleAll();
  engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  NotificationAgent::getInstance()->clearAll();
  // Clearing removes what is already displayed, while unscheduling stops what has yet to fire, so
  // both calls are needed.
  NotificationAgent::getInstance()->unscheduleAll();
  engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}
