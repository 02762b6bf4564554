/*
 * Forwards the game's ad calls to a library ads manager that is built in the background.
 * Initialisation reads the configuration and starts a detached task, and that task hands the
 * finished manager to becomeReady, which stores it and hooks up the observers. Until then manager_
 * is null, and each public ad call tests it first, so callers need no readiness check of their
 * own. Full-screen shows share one coroutine that awaits the ad and maps the library's result to
 * the game's.
 */
#include "ads/MultiAdsManager.hpp"

#include "analytics/AnalyticsManager.hpp"
#include "analytics/Conversion.hpp"

#include <zo/ads/AdObserver.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

#include <array>
#include <exception>
#include <utility>

MultiAdsManager::MultiAdsManager(std::shared_ptr<AnalyticsManager> analytics)
    : MultiAdsManager(std::move(analytics), &MultiAdsManager::makeDefaultManager) {}

MultiAdsManager::MultiAdsManager(std::shared_ptr<AnalyticsManager> analytics, Factory factory)
    : analytics_(std::move(analytics)), factory_(std::move(factory)) {}

zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> MultiAdsManager::makeDefaultManager(
    std::string configuration) {
  auto manager = std::make_shared<zo::services::DefaultAdsManager>(configuration);
  // The manager is returned only after its initialisation completes, so startAdLayer never
  // publishes a half-started one.
  co_await manager->initialize();
  co_return manager;
}

zo::core::Task<void> MultiAdsManager::initialize() {
  std::string configuration = engine::FileUtils::getInstance()->getStringFromFile(ConfigFile);
  // Only a weak pointer goes into the detached task, so a slow start does not keep the service
  // alive. The service must already be owned by a shared_ptr here; otherwise the weak pointer is
  // empty and becomeReady is never reached.
  zo::core::noAwait(startAdLayer(weak_from_this(), factory_, std::move(configuration)));
  co_return;
}

zo::core::Task<void> MultiAdsManager::startAdLayer(std::weak_ptr<MultiAdsManager> self, Factory factory,
                                                   std::string configuration) {
  std::shared_ptr<zo::services::IAdsManager> manager;
  try {
    // The try block covers a throw from the factory call itself as well as one that surfaces
    // through the awaited task.
    manager = co_await factory(std::move(configuration));
  } catch (const std::exception& error) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: the ad layer did not start: %s", TAG, error.what());
    co_return;
  }
  // The service may have been destroyed during the wait, and a factory may answer null; in both
  // cases nothing is stored.
  if (auto service = self.lock(); service && manager) service->becomeReady(std::move(manager));
}

void MultiAdsManager::becomeReady(std::shared_ptr<zo::services::IAdsManager> manager) {
  manager_ = std::move(manager);
  // The callbacks capture this weak pointer because the service owns the manager that leads to the
  // ads; a strong capture could close an ownership cycle.
  const std::weak_ptr<MultiAdsManager> self = weak_from_this();
  auto clicked = [self] {
    if (auto service = self.lock(); service && service->analytics_) {
      service->analytics_->trackConversion(track::Conversion::ClickedAd);
    }
  };
  const auto banner = manager_->getBannerAd();
  zo::ads::AdObserver bannerObserver;
  bannerObserver.onLoaded = [self] {
    if (auto service = self.lock()) {
      service->dispatchEvent([](const AdsManagerObserver& observer) {
        if (observer.onBannerLoaded) observer.onBannerLoaded();
      });
    }
  };
  bannerObserver.onClicked = clicked;
  banner->addObserver(bannerObserver);
  banner->setAnchor(0.5f, 1.0f);
  // Full-screen ads get a click handler only, so their loads are not passed on as onBannerLoaded.
  zo::ads::AdObserver clicks;
  clicks.onClicked = clicked;
  manager_->getInterstitialAd()->addObserver(clicks);
  manager_->getRewardedAd()->addObserver(clicks);
}

bool MultiAdsManager::isBannerAdLoaded() { return manager_ && manager_->getBannerAd()->isLoaded(); }

void MultiAdsManager::showBannerAd() {
  // A request made before the manager exists is not remembered, so the caller has to repeat it
  // later.
  if (manager_) manager_->getBannerAd()->setVisible(true);
}

void MultiAdsManager::hideBannerAd() {
  if (manager_) manager_->getBannerAd()->setVisible(false);
}

void MultiAdsManager::setBannerAdPosition(const engine::Vec2& position) {
  if (manager_) manager_->getBannerAd()->setPosition(position.x, position.y);
}

engine::Size MultiAdsManager::getBannerAdSize() const {
  if (!manager_) return engine::Size::ZERO;
  const auto [width, height] = manager_->getBannerAd()->getSize();
  return engine::Size(width, height);
}

bool MultiAdsManager::hasInterstitialAd() const { return manager_ && manager_->getInterstitialAd()->isLoaded(); }

void MultiAdsManager::loadInterstitialAd() {
  if (manager_) zo::core::noAwait(manager_->getInterstitialAd()->load());
}

zo::core::Task<AdsShowResult> MultiAdsManager::showInterstitialAd() {
  return show(manager_ ? manager_->getInterstitialAd() : nullptr);
}

bool MultiAdsManager::hasRewardedAd() const { return manager_ && manager_->getRewardedAd()->isLoaded(); }

void MultiAdsManager::loadRewardedAd() {
  if (manager_) zo::core::noAwait(manager_->getRewardedAd()->load());
}

zo::core::Task<AdsShowResult> MultiAdsManager::showRewardedAd() {
  return show(manager_ ? manager_->getRewardedAd() : nullptr);
}

// The ad is taken by value so that the coroutine frame shares its ownership until the show ends.
// No member is touched after the await.
zo::core::Task<AdsShowResult> MultiAdsManager::show(std::shared_ptr<zo::ads::IFullScreenAd> ad) {
  if (!ad) co_return AdsShowResult::NotReady;
  const zo::ads::AdResult result = co_await ad->show();
  co_return convert(result);
}

AdsShowResult MultiAdsManager::convert(zo::ads::AdResult result) {
  static constexpr std::array<AdsShowResult, 6> fromCompleted{AdsShowResult::Completed,   AdsShowResult::NotReady,
                                                              AdsShowResult::NotReady,    AdsShowResult::Unavailable,
                                                              AdsShowResult::Unavailable, AdsShowResult::Unavailable};
  // The table is indexed by distance from Completed, which is 2: result 5 gives index 3 and
  // Unavailable, while 1 gives -1 and 8 gives 6, both outside the table and so Failed.
  const int index = static_cast<int>(result) - static_cast<int>(zo::ads::AdResult::Completed);
  return index >= 0 && index < static_cast<int>(fromCompleted.size()) ? fromCompleted[static_cast<std::size_t>(index)]
                                                                      : AdsShowResult::Failed;
}
