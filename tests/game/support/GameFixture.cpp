#include "game/support/GameFixture.hpp"

#include "common/LanguageSwitcher.hpp"
#include "data/GameData.hpp"
#include "data/LevelData.hpp"
#include "economy/IAPManager.hpp"
#include "managers/Context.hpp"
#include "scenes/GameScene.hpp"

#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gametest {

void GameFixture::SetUp() {
  driver_ = std::make_unique<engine::testing::Driver>();
  // One folder per process (the economy keeps the path it first saw), emptied for each test.
  writable_ = std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(writable_);
  std::filesystem::create_directories(writable_);
  driver_->setResourceRoot(std::string(ZO_RESOURCES_DIR) + "/");
  driver_->setWritablePath(writable_.string());
  driver_->setContentScale(2);
  driver_->setClock(1700000000.0);
  driver_->seedRandom(1);

  settings_ = std::make_unique<Settings>();
  settings_->initialize();
  Context::resetForTesting();
  Context::getInstance();
  LanguageSwitcher::getInstance()->resetForTesting();
  LanguageSwitcher::getInstance()->initialize();
  LevelData::getInstance()->initialize("leveldata.json");

  GameData* data = GameData::getInstance();
  data->resetGameData();
  data->setHighScore(0);
  data->setTimeCombo(0);
  data->setIsCheckCombo(false);
  data->setComboCount(0);
  data->setBoard({});
  setBalances(0, 0, 0);

  scene_ = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene_);
  driver_->step();
  engine::AudioEngine::getInstance()->clearCalls();
}

void GameFixture::TearDown() {
  if (expectCleanLog_) {
    for (const auto& entry : engine::LogCapture::entries()) {
      if (entry.priority >= 5) ADD_FAILURE() << "log: " << entry.tag << ": " << entry.message;
    }
  }
  GameScene::_lblComboX2 = nullptr;
  driver_.reset();
  settings_.reset();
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
  std::ifstream in(writable_ / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void GameFixture::setBalances(int gems, int hints, int shuffles) {
  auto* economy = IAPManager::getInstance();
  for (const auto& [id, amount] : {std::pair{IAPManager::GemId, gems}, {IAPManager::HintId, hints}, {IAPManager::ShuffleId, shuffles}}) {
    economy->takeItem(id, economy->getItemBalance(id));
    economy->giveItem(id, amount);
  }
}

}  // namespace gametest
