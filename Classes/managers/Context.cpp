/*
 * Prepares the shared engine services before the first caller gets the context. getInstance() runs
 * initialize(), which adds search paths, loads sprite sheets, registers node loaders and preloads
 * sounds, in that order. The results land in the engine's own singletons; what is kept here is the
 * flag that says the work is done.
 */
#include "managers/Context.hpp"

#include "menus/LoadingScene.hpp"
#include "menus/MainScene.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/ClippingRectangleNode.hpp>
#include <engine/FileUtils.hpp>
#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/SpriteFrameCache.hpp>

#include <atomic>
#include <mutex>

namespace {

// Engine thread only; the mutex makes a second, concurrent first call wait for the preparation.
std::mutex preparing;
std::atomic<bool> prepared{false};

}  // namespace

Context* Context::getInstance() {
  static Context instance;
  // Later calls pass here without the lock. The acquire pairs with the release store below, so a
  // thread that sees true also sees the finished preparation.
  if (!prepared.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(preparing);
    // Tested again because another thread may have finished while this one waited. The mutex
    // already gives the ordering, so relaxed is enough.
    if (!prepared.load(std::memory_order_relaxed)) {
      // Nothing run from here may call getInstance(): the flag is still false, and one thread
      // cannot lock a std::mutex twice.
      instance.initialize();
      prepared.store(true, std::memory_order_release);
    }
  }
  return &instance;
}

// The Context object stays the same; the next getInstance() runs initialize() on it again.
void Context::resetForTesting() { prepared.store(false); }

bool Context::initialize() {
  // Goes first because the sheets and sounds below are named by bare file name.
  initSearchPaths();
  initSpriteFrameCaches();
  registerSceneLoaders();
  loadSound();
  return true;
}

void Context::initSearchPaths() {
  auto* files = engine::FileUtils::getInstance();
  for (const char* path : {SceneFolder, "fonts", "level", "sound", "en.lproj", "vi.lproj"}) files->addSearchPath(path);
}

void Context::initSpriteFrameCaches() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : {"vandrel-2.plist", "vandrel.plist", "general.plist", "character.plist"}) {
    frames->addSpriteFramesWithFile(sheet);
  }
}

void Context::registerSceneLoaders() {
  auto* library = engine::NodeLoaderLibrary::getInstance();
  // The string is the key the library gets for the loader, so a renamed key must be changed
  // wherever that name is used.
  library->registerNodeLoader("LoadingScene", zo::GenericLoader<LoadingScene>::loader());
  library->registerNodeLoader("GameScene", zo::GenericLoader<GameScene>::loader());
  library->registerNodeLoader("MainScene", zo::GenericLoader<MainScene>::loader());
  library->registerNodeLoader("BoosterScene", zo::GenericLoader<BoosterScene>::loader());
  library->registerNodeLoader("ClippingRectangleNode",
                              zo::GenericLoader<engine::ClippingRectangleNode, engine::NodeLoader>::loader());
  library->registerNodeLoader("Button", zo::UiButtonLoader::loader());
}

void Context::loadSound() {
  auto* audio = engine::AudioEngine::getInstance();
  // Loading ahead spares the first play of these effects the wait for the file.
  for (const char* effect : {"click.wav", "button-click.wav", "positive.wav", "negative.wav"})
    audio->preloadEffect(effect);
}
