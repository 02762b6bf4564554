/*
 * Runs the screen between levels, from reading its scene file to the start of a game. scene()
 * registers the node loaders and reads the file; the reader binds the members and button
 * selectors, and onNodeLoaded() fills in prices, level and balances. After that the labels follow
 * the balances through refreshUI(), called on resume() and on each balance event while the
 * listener is set. The buttons lead to buy(), openShop() or GameScene::openScene(). The listener
 * captures the screen, so pause(), onExit() and the destructor all drop it through
 * stopListening().
 */
#include "scenes/BoosterScene.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "common/LanguageSwitcher.hpp"
#include "common/MultilingualButton.hpp"
#include "common/SceneNodeLoader.hpp"
#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/MenuCalls.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "dialogs/WatchAdsDialog.hpp"
#include "economy/IAPManager.hpp"
#include "managers/GameSettings.hpp"
#include "scenes/GameScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Clock.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/Log.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Text.hpp>
#include <engine/TransitionCrossFade.hpp>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* HintPack = "hint_pack_1_item_id";
constexpr const char* ShufflePack = "shuffle_pack_1_item_id";

// An unbound sprite or a frame missing from the cache changes nothing: the sprite keeps the
// picture the scene file gave it.
void showFrame(engine::Scale9Sprite* sprite, const char* frame) {
  if (!sprite) return;
  if (engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
    sprite->setSpriteFrame(found);
  }
}

}  // namespace

void BoosterScene::openScene() {
  engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(TransitionDuration, scene()));
}

engine::Scene* BoosterScene::scene() {
  // The library is shared, so these loaders stay registered after the call. They have to be in
  // place before the reader meets their class names in the file.
  auto* library = engine::NodeLoaderLibrary::getInstance();
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader());
  library->registerNodeLoader("MultilingualButton", SceneNodeLoader<MultilingualButton>::loader());
  library->registerNodeLoader("Text", zo::UiTextLoader::loader());
  library->registerNodeLoader("ClippingRectangleNode", zo::ClippingRectangleNodeLoader::loader());
  const auto reader = std::make_unique<engine::Reader>(library);
  return reader->createSceneWithNodeGraphFromFile(SceneFile);
}

BoosterScene* BoosterScene::create() { return engine::createDefault<BoosterScene>(); }

BoosterScene::~BoosterScene() { stopListening(); }

bool BoosterScene::init() {
  if (!Layer::init()) return false;
  adsManager_ = ad_flow::service();
  return true;
}

bool BoosterScene::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  // The chain stops at the first binding that succeeds; a name that none of them claims gives
  // false.
  return SCENE_BIND(name, node, shopButton_) || SCENE_BIND(name, node, amountShuffle_) ||
         SCENE_BIND(name, node, amountHint_) || SCENE_BIND(name, node, buyButtonTurn_) ||
         SCENE_BIND(name, node, buyButtonHint_) || SCENE_BIND(name, node, playButton_) ||
         SCENE_BIND(name, node, shopGem_) || SCENE_BIND(name, node, baseNode_) || SCENE_BIND(name, node, shopNode_) ||
         SCENE_BIND(name, node, sprPackageHint_) || SCENE_BIND(name, node, sprPackgeShuffle_);
}

engine::SEL_MenuHandler BoosterScene::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // A selector in the scene file has to equal one of these strings, class prefix included, for its
  // press to arrive here.
  return scene_binding::resolveMenu<BoosterScene>(
      this, selector,
      {{"BoosterScene::onPlayButtonPressed", &BoosterScene::onPlayButtonPressed},
       {"BoosterScene::onShopButtonPressed", &BoosterScene::onShopButtonPressed},
       {"BoosterScene::onBuyButtonTurnPressed", &BoosterScene::onBuyButtonTurnPressed},
       {"BoosterScene::onBuyButtonHintPressed", &BoosterScene::onBuyButtonHintPressed}});
}

void BoosterScene::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  if (!getChildren().empty()) {
    engine::Node* background = getChildren().front();
    const engine::Size size = background->getContentSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The larger ratio covers the window and lets the rest overhang: a 1000 x 500 picture in a
    // 1200 x 800 window gets max(1.2, 1.6) = 1.6 and is drawn 1600 x 800. The size test keeps a
    // zero out of the division.
    if (size.width > 0 && size.height > 0)
      background->setScale(std::max(window.width / size.width, window.height / size.height));
  }
  showFrame(sprPackageHint_, "hint_1.png");
  showFrame(sprPackgeShuffle_, "turn_1.png");
  auto* economy = IAPManager::getInstance();
  // Prices and the level are written once, here; refreshUI() renews the balances alone.
  if (buyButtonTurn_) buyButtonTurn_->setTitleText(std::to_string(economy->getCurrencyPrice(ShufflePack)));
  if (buyButtonHint_) buyButtonHint_->setTitleText(std::to_string(economy->getCurrencyPrice(HintPack)));
  if (playButton_) {
    auto* texts = LanguageSwitcher::getInstance();
    playButton_->setTitleText(texts->getText(texts->getCurrentLanguage(), "booster_scene_level",
                                             {std::to_string(GameData::getInstance()->getLevel())}));
  }
  refreshUI();
}

void BoosterScene::refreshUI() {
  auto* economy = IAPManager::getInstance();
  if (shopGem_) shopGem_->setString(std::to_string(economy->getItemBalance(IAPManager::GemId)));
  if (amountShuffle_) amountShuffle_->setString(std::to_string(economy->getItemBalance(IAPManager::ShuffleId)));
  if (amountHint_) amountHint_->setString(std::to_string(economy->getItemBalance(IAPManager::HintId)));
}

void BoosterScene::resume() {
  Layer::resume();
  refreshUI();
  // The null check keeps it to one listener when resume() runs twice without a pause() between.
  if (!balanceListener_) {
    balanceListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        BalanceEvent, [this](engine::EventCustom*) { refreshUI(); });
  }
}

void BoosterScene::pause() {
  Layer::pause();
  stopListening();
}

void BoosterScene::stopListening() {
  // Clearing the pointer makes repeated calls harmless, which matters because leaving the screen
  // can come through here more than once.
  if (!balanceListener_) return;
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(balanceListener_);
  balanceListener_ = nullptr;
}

void BoosterScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  // Paired with untrackScreen() in onExit().
  play_dialogs::trackScreen(ScreenName);
  resetWatchAdsClaim();
}

bool BoosterScene::isNewDay(long last, long now) {
  const engine::Clock::LocalTime then = engine::Clock::localTime(static_cast<double>(last));
  const engine::Clock::LocalTime today = engine::Clock::localTime(static_cast<double>(now));
  // From 31 January to 1 February the day test fails (1 > 31), but the month test (2 > 1) makes it
  // a new day. Two times on the same date fail all three tests.
  return today.year > then.year || today.month > then.month || today.day > then.day;
}

void BoosterScene::resetWatchAdsClaim() {
  // One reading of the clock serves both boosters, each of which has its own reset time. Storing
  // it makes a second visit on the same day leave the counters alone.
  const long now = static_cast<long>(engine::Clock::now());
  const bool hints = isNewDay(zo::get<DailyHintAdsResetTime>(), now);
  const bool shuffles = isNewDay(zo::get<DailyShuffleAdsResetTime>(), now);
  if (hints) {
    zo::set<DailyHintAds>(0);
    zo::set<DailyHintAdsResetTime>(now);
  }
  if (shuffles) {
    zo::set<DailyShuffleAds>(0);
    zo::set<DailyShuffleAdsResetTime>(now);
  }
}

void BoosterScene::onPlayButtonPressed() {
  play_dialogs::playClick();
  AnalyticsUtils::trackEvent(ClickEvent{"play_button"});
  auto* economy = IAPManager::getInstance();
  if (economy->getItemBalance(IAPManager::GemId) <= 0) {
    WatchAdsDialog* dialog = WatchAdsDialog::openNode();
    ENGINE_ASSERT(dialog != nullptr, "the watch-ad dialog's scene file gives the dialog");
    // Without gems nothing is taken: the game opens from the dialog's result callback. That
    // callback captures nothing, so it does not depend on this screen still existing.
    if (dialog) dialog->setResultCallBack([] { GameScene::openScene(); })->show(zo::ui::Dialog::TopLevel);
    return;
  }
  AnalyticsUtils::trackEvent(HardCurrencySinkEvent{"sink_gem", IAPManager::GemId, PlayCost});
  economy->takeItem(IAPManager::GemId, PlayCost);
  GameScene::openScene();
}

void BoosterScene::openShop() {
  if (zo::ui::Dialog* shop = menu_calls::shopDialog(0)) shop->show(zo::ui::Dialog::TopLevel);
}

void BoosterScene::onShopButtonPressed() {
  play_dialogs::playClick();
  openShop();
}

void BoosterScene::buy(const char* pack) {
  play_dialogs::playClick();
  auto* economy = IAPManager::getInstance();
  // A pack that cannot be bought leads to the shop. No label is written here; they change when the
  // balance event reaches the listener.
  if (economy->canBuy(pack)) {
    economy->buyItem(pack);
  } else {
    openShop();
  }
}

void BoosterScene::onBuyButtonTurnPressed() { buy(ShufflePack); }

void BoosterScene::onBuyButtonHintPressed() { buy(HintPack); }

void BoosterScene::onExit() {
  Layer::onExit();
  stopListening();
  // The name goes now: the next screen pushes its own while the interstitial may still run.
  play_dialogs::untrackScreen();
  // No callback is passed, so nothing of this screen is needed once the ad has finished.
  ad_flow::interstitial(adsManager_, std::nullopt, nullptr);
}
