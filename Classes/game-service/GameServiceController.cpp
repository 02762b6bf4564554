/*
 * Carries the game's requests to the platform's game services through one shared bridge.
 * initialize() has to come first, since requests are turned away until the bridge exists. Requests
 * to show a screen go through whenSignedIn, which may start a sign-in and run them afterwards,
 * while scores and achievement steps never start one. The stored sign-in flag links one run of the
 * game to the next.
 */
#include "game-service/GameServiceController.hpp"

#include "config/GameConfig.hpp"
#include "managers/GameSettings.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/play/BridgeTraits.hpp>

#include <engine/Log.hpp>

namespace {

// The bridge comes by value, so the coroutine's frame keeps it alive across the wait even if the
// controller lets go of it.
zo::core::Task<void> signInTask(std::shared_ptr<zo::play::IBridge> bridge, std::function<void()> callback) {
  const bool signedIn = co_await bridge->logIn(false);
  if (signedIn && callback) callback();
  // A failed sign-in stores false, so initialize() will not sign in by itself at the next start.
  zo::set<GameServiceSignedIn>(signedIn);
}

}  // namespace

// A friend of the controller, which lets it reach the private constructor.
struct GameServiceControllerHolder {
  GameServiceController instance;
};

GameServiceController* GameServiceController::getInstance() {
  static GameServiceControllerHolder holder;
  return &holder.instance;
}

void GameServiceController::initialize() {
  if (initialized_) {
    engine::reportAssertion("Classes/game-service/GameServiceController", "initialize", 33);
    return;
  }
  bridge_ = zo::core::PluginManager::createPlugin<zo::play::IBridge>();
  initialized_ = true;
  // Comes last because signIn returns at once until initialized_ is set, and then uses bridge_.
  if (zo::get<GameServiceSignedIn>()) signIn(nullptr);
}

void GameServiceController::signIn(std::function<void()> callback) {
  if (!initialized_) return;
  // The callback is dropped here without running; whenSignedIn covers this case by running its
  // action itself.
  if (bridge_->isLoggedIn()) return;
  zo::core::noAwait(signInTask(bridge_, std::move(callback)));
}

void GameServiceController::whenSignedIn(std::function<void()> action) {
  if (!initialized_) return;
  if (bridge_->isLoggedIn()) {
    action();
  } else {
    signIn(std::move(action));
  }
}

void GameServiceController::showLeaderboard() {
  // The lambda holds its own share of the bridge, as it may run only after a sign-in has finished.
  whenSignedIn([bridge = bridge_] { bridge->showLeaderboard(config::GameConfig::leaderboardId()); });
}

void GameServiceController::showHighscoresLeaderboard() { showLeaderboard(); }

void GameServiceController::showAllLeaderboards() {
  whenSignedIn([bridge = bridge_] { bridge->showAllLeaderboards(); });
}

void GameServiceController::showAchievements() {
  whenSignedIn([bridge = bridge_] { bridge->showAchievements(); });
}

void GameServiceController::submitScore(long score) {
  // Before initialize() this returns silently, whereas the two achievement calls report an
  // assertion.
  if (!initialized_ || !bridge_->isLoggedIn()) return;
  bridge_->submitScore(config::GameConfig::leaderboardId(), score);
}

void GameServiceController::incrementAchievement(const std::string& id, int steps) {
  if (!initialized_) {
    engine::reportAssertion("Classes/game-service/GameServiceController", "incrementAchievement", 129);
    return;
  }
  if (!bridge_->isLoggedIn()) return;
  bridge_->incrementAchievement(id, static_cast<double>(steps));
}

void GameServiceController::unlockAchievement(const std::string& id) {
  if (!initialized_) {
    engine::reportAssertion("Classes/game-service/GameServiceController", "unlockAchievement", 120);
    return;
  }
  if (!bridge_->isLoggedIn()) return;
  bridge_->unlockAchievement(id);
}

void GameServiceController::reloadAchievements() {}

void GameServiceController::onSignedInCallback(bool signedIn) {
  // A false is ignored and leaves the stored flag as it was; signInTask is what stores a failure.
  if (signedIn) zo::set<GameServiceSignedIn>(true);
}

void GameServiceController::resetForTesting() {
  bridge_.reset();
  initialized_ = false;
}
