/*
 * Runs a level from the cross-fade in to the dialog that ends it. scene() reads the scene file
 * around a GameScene whose init() sets up the game data, the board and the observers;
 * onEnterTransitionDidFinish() then plays the intro and starts the clock. From there update()
 * drives the countdown, the hint reminder and the gift bar, and a negative time leads to
 * goToGameOverScene(). Wins and losses both pass endLevel(), which lets one of them through. Ads
 * and dialogs answer later through callbacks, so paused_, levelEnded_ and aliveToken_ record what
 * may have changed in between.
 */
#include "scenes/GameScene.hpp"

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "analytics/ScreenManager.hpp"
#include "board/Board.hpp"
#include "board/Cell.hpp"
#include "common/LanguageSwitcher.hpp"
#include "config/GameConfig.hpp"
#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/GameOverDialog.hpp"
#include "dialogs/LevelCompleteDialog.hpp"
#include "dialogs/MenuCalls.hpp"
#include "dialogs/LuckyDealDialog.hpp"
#include "dialogs/LuckyGiftDialog.hpp"
#include "dialogs/PauseDialog.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "dialogs/ReviveDialog.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/AppRateManager.hpp"
#include "managers/GameSettings.hpp"
#include "managers/PlatformAgent.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/core/ObserverBinder.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/ui/BackButtonComponent.hpp>
#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Application.hpp>
#include <engine/AudioEngine.hpp>
#include <engine/Button.hpp>
#include <engine/CallFunc.hpp>
#include <engine/ClippingRectangleNode.hpp>
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/Director.hpp>
#include <engine/EaseSineIn.hpp>
#include <engine/EaseSineOut.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Label.hpp>
#include <engine/LayerColor.hpp>
#include <engine/Log.hpp>
#include <engine/MoveTo.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/ProgressFromTo.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/Reader.hpp>
#include <engine/RemoveSelf.hpp>
#include <engine/Repeat.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/Scene.hpp>
#include <engine/Sequence.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>
#include <engine/Touch.hpp>
#include <engine/TransitionCrossFade.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

// One pointer shared by all play screens. During a cross-fade two of them exist, and it holds the
// label of the one bound last.
engine::Label* GameScene::_lblComboX2 = nullptr;
// Time-outs in a row. It is static because each level gets a new GameScene and the count has to
// carry over; a win or the third loss sets it back to 0.
int GameScene::_numLose = 0;

namespace {

// A variable and not the constant itself, so that useSceneFileForTesting() can swap the file for
// later calls of scene().
std::string sceneFile = GameScene::SceneFile;

std::string decimal(int value) { return std::to_string(value); }

// Whether `node` lies in the subtree under `root`. Only pointers are compared: `node` may be a
// label of another screen that no longer exists.
bool holds(const engine::Node* root, const engine::Node* node) {
  // Searches depth first; `root` itself does not count as a match.
  for (const engine::Node* child : root->getChildren()) {
    if (child == node || holds(child, node)) return true;
  }
  return false;
}

// The hint's pulse of one tile part: down, up, down, then back to its resting scale, and a wait.
engine::RepeatForever* hintPulse(float low, float high, engine::ActionInterval* rest) {
  // One round is 0.75 s of pulsing, then `rest`, then 0.5 s of waiting: 1.75 s with the 0.5 s rest
  // that find() passes. `rest` becomes part of the returned action, so each call needs its own.
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::EaseSineOut::create(engine::Sequence::create(
                                    {engine::ScaleTo::create(0.25f, low), engine::ScaleTo::create(0.25f, high),
                                     engine::ScaleTo::create(0.25f, low)})),
                                engine::EaseSineIn::create(rest), engine::DelayTime::create(0.5f)}));
}

void showAtTop(zo::ui::Dialog* dialog, const char* what) {
  // Callers pass on what openNode() returned without checking it. Where assertions are off, a null
  // ends as a logged error and is not dereferenced.
  ENGINE_ASSERT(dialog != nullptr, "the dialog's scene file gives the dialog");
  if (dialog) {
    dialog->show(zo::ui::Dialog::TopLevel);
  } else {
    engine::logWithPriority(engine::LogPriority::Error, GameScene::TAG, "%s: no %s", GameScene::TAG, what);
  }
}

void showPauseDialog() { showAtTop(PauseDialog::openNode(), "pause dialog"); }

}  // namespace

// ---- construction --------------------------------------------------------------------------------

void GameScene::openScene() {
  engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(TransitionDuration, scene()));
}

engine::Scene* GameScene::scene() {
  // Reading the file creates, initialises and binds the new play screen before this returns, so
  // during openScene() it exists while the old scene is still running.
  auto* library = engine::NodeLoaderLibrary::getInstance();
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader());
  library->registerNodeLoader("Text", zo::UiTextLoader::loader());
  library->registerNodeLoader("ClippingRectangleNode", zo::ClippingRectangleNodeLoader::loader());
  const auto reader = std::make_unique<engine::Reader>(library);
  return reader->createSceneWithNodeGraphFromFile(sceneFile);
}

GameScene* GameScene::create() { return engine::createDefault<GameScene>(); }

void GameScene::useSceneFileForTesting(const std::string& file) { sceneFile = file; }

GameScene::GameScene() = default;

GameScene::~GameScene() {
  // The label belongs to this screen's scene graph; it must not outlive it through the static.
  // A play screen that replaces this one has bound its own label already and keeps it.
  if (_lblComboX2 && holds(this, _lblComboX2)) _lblComboX2 = nullptr;
  // This listener is not tied to the node, and its lambda holds `this`. Left registered, the next
  // rate event would call into a destroyed screen.
  if (rateDialogListener_)
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(rateDialogListener_);
}

bool GameScene::init() {
  engine::log("%s: init begin", TAG);
  if (!Layer::init()) return false;
  gameData_ = GameData::getInstance();
  // Negative means timed out, the same test update() uses. The record is saved first because the
  // reset starts the data over.
  if (gameData_->getTime() < 0) {
    // A timed-out game is still in memory: it ends here.
    gameData_->saveHighScore();
    gameData_->resetGameData();
    gameData_->save(GameData::FileName);
  }
  adsManager_ = ad_flow::service();
  handle_ = std::make_unique<zo::core::ObserverHandle>();
  if (adsManager_) {
    // The callback captures `this`. onExit() clears the handle that holds the binding, so that a
    // banner loaded later does not reach a screen that has left.
    zo::core::ObserverBinder<AdsManagerObserver>(*handle_, *adsManager_).addObserver({[this] { onBannerLoaded(); }});
  }
  addComponent(zo::BackButtonComponent::create([this] {
    pause();
    showPauseDialog();
  }));
  winSize_ = engine::Director::getInstance()->getWinSize();
  board_ = Board::create();
  // Anchored at the middle of its lower edge, which scaleBoardWhenShowBannerAd() relies on when it
  // works out the position.
  board_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  addChild(board_, 10);
  board_->setListenerType(Board::ListenerCreated);
  board_->setFindingType(Board::FindingNone);
  setupRateAppManager();
  rateDialogListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      AppRateManager::EventShowRateAppDialog, [this](engine::EventCustom*) { showRateAppDialog(); });
  PlatformAgent::getInstance()->setInitToTheGame(true);
  // The time left on entry stands for a full bar, since barRatio() measures against it: entering
  // with 80 s left starts the bar full, and at 40 s half of it shows.
  initialTime_ = gameData_->getTime();
  timeOutHandled_ = false;
  bannerOffset_ = 0;
  // Ad callbacks are handed a weak reference to this token. It expires when the screen is
  // destroyed, so the ad flow can tell that the screen is gone without keeping it alive.
  aliveToken_ = std::make_shared<bool>(true);
  zo::set<GameSceneCount>(zo::get<GameSceneCount>() + 1);
  // LastMatchTime is a point on the level's countdown, not on a wall clock. Setting it to the time
  // left starts the wait in suggestionItem() from zero; a value left by an earlier level would
  // bring the reminder too early or too late.
  zo::set<LastMatchTime>(static_cast<long>(gameData_->getTime()));
  return true;
}

void GameScene::setupRateAppManager() {
  AppRateManager* rate = AppRateManager::getInstance();
  rate->setDaysUntilPrompt(2.0);
  rate->setDaysUntilReminer(2.0);
  rate->setSignificantEventsUntilPrompt(10);
  rate->setUsesUntilPrompt(3);
  // The name is registered in init(), ahead of onEnterTransitionDidFinish(), which dispatches this
  // event when the play screen has come in.
  rate->addSignificantEventName(AppRateManager::EventSignificant);
  rate->incrementUseCount(false);
  rate->setDebug(false);
}

// ---- scene file ------------------------------------------------------------------------------------

bool GameScene::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  // _lblComboX2 is static, so binding it replaces the pointer of an earlier play screen. That is
  // why the clean-up code checks whose label it holds before clearing it.
  return SCENE_BIND(name, node, _lblComboX2) || SCENE_BIND(name, node, powerBarClipper_) ||
         SCENE_BIND(name, node, cheetNode_) || SCENE_BIND(name, node, _sprTimer) || SCENE_BIND(name, node, _btnPaus) ||
         SCENE_BIND(name, node, _lblHint2) || SCENE_BIND(name, node, _btnHint2) || SCENE_BIND(name, node, _lblScore2) ||
         SCENE_BIND(name, node, _btnShuffle2) || SCENE_BIND(name, node, _lblNumOfShuffle2) ||
         SCENE_BIND(name, node, _lblLevel2) || SCENE_BIND(name, node, levelNotification_) ||
         SCENE_BIND(name, node, txtLevel_) || SCENE_BIND(name, node, timeRemain_) ||
         SCENE_BIND(name, node, _nodeBanner) || SCENE_BIND(name, node, itemNode_) ||
         SCENE_BIND(name, node, sizeTopLeft_) || SCENE_BIND(name, node, btnShuffleNode_) ||
         SCENE_BIND(name, node, btnHintNode_);
}

engine::SEL_MenuHandler GameScene::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<GameScene>(
      this, selector,
      {{"GameScene::onSettingButtonPressed", &GameScene::onSettingButtonPressed},
       {"GameScene::onBtnShufflePress", &GameScene::onBtnShufflePress},
       {"GameScene::onBtnHintPress", &GameScene::onBtnHintPress}});
}

engine::SEL_ControlHandler GameScene::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // These keys carry no class prefix, unlike the menu selectors above; the strings have to match
  // the scene file as they stand.
  return scene_binding::resolveControl<GameScene>(selector,
                                                  {{"onBtnPausePress", &GameScene::onBtnPausePress},
                                                   {"onBtnRatingPress", &GameScene::onBtnRatingPress},
                                                   {"onBtnAchievePress", &GameScene::onBtnAchievePress},
                                                   {"onBtnLeaderBoardPress", &GameScene::onBtnLeaderBoardPress},
                                                   {"onBtnMoreGamePress", &GameScene::onBtnMoreGamePress},
                                                   {"onBtnSettingPress", &GameScene::onBtnSettingPress},
                                                   {"onBtnOpenButtonNodePress", &GameScene::onBtnOpenButtonNodePress},
                                                   {"onBtnForceHintPress", &GameScene::onBtnForceHintPress},
                                                   {"onBtnForceShufflePress", &GameScene::onBtnForceShufflePress},
                                                   {"onBtnForceGameOverPress", &GameScene::onBtnForceGameOverPress},
                                                   {"onBtnForceNextLevelPress", &GameScene::onBtnForceNextLevelPress}});
}

void GameScene::onNodeLoaded(engine::Node*, engine::NodeLoader*) { setupContents(); }

void GameScene::setupContents() {
  // Reached from onNodeLoaded(), when the reader has bound the members and init() has set
  // gameData_, so the clock shows the right time before the first update().
  if (_sprTimer) _sprTimer->setVisible(false);
  if (timeRemain_) {
    timeRemain_->setVisible(true);
    timeRemain_->setString(clockText(gameData_->getTime()));
  }
}

// ---- life cycle --------------------------------------------------------------------------------------

void GameScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  if (!getChildren().empty()) {
    // The first child is taken to be the background. The larger ratio makes it cover the window: a
    // 1000 x 600 picture in a 1280 x 720 window gets max(1.28, 1.2) = 1.28.
    engine::Node* background = getChildren().front();
    const engine::Size size = background->getContentSize();
    if (size.width > 0 && size.height > 0) {
      background->setScale(std::max(winSize_.width / size.width, winSize_.height / size.height));
    }
  }

  // The level's intro: its number over a dimmed band, then the lucky deal.
  auto* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), winSize_.width, 100);
  // The band is 100 high and placed by its lower edge, so taking off 50 centres it: in a window
  // 720 high it spans 310 to 410.
  band->setPosition(engine::Vec2(0, winSize_.height * 0.5f - 50));
  addChild(band, 11);
  if (txtLevel_) {
    auto* texts = LanguageSwitcher::getInstance();
    txtLevel_->setString(
        texts->getText(texts->getCurrentLanguage(), "booster_scene_level", {decimal(gameData_->getLevel())}));
  }
  // Ends the intro on both paths below. The deal follows 0.1 s later as an action of the screen
  // and not of the notification node, so it is held back when the screen is paused.
  auto* afterIntro = engine::CallFunc::create([this, band] {
    band->removeFromParent();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { luckyDealStep(); })}));
  });
  if (levelNotification_) {
    levelNotification_->setScale(0);
    levelNotification_->setVisible(true);
    levelNotification_->setLocalZOrder(11);
    levelNotification_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.45f, 1.0f), engine::DelayTime::create(0.5f),
                                  engine::ScaleTo::create(0.45f, 0.0f), afterIntro}));
  } else {
    // The same length as the notification's 0.45 + 0.5 + 0.45 = 1.4 s, so the band and the deal
    // keep their timing without that node.
    runAction(engine::Sequence::create({engine::DelayTime::create(1.4f), afterIntro}));
  }

  if (zo::get<MusicEnabled>()) engine::AudioEngine::getInstance()->playBackgroundMusic("background-music.mp3", true);
  addListener();
  paused_ = false;
  // The countdown starts here, so the cross-fade costs no play time. The intro above does: it
  // plays while update() is already running.
  scheduleUpdate();
  if (_lblComboX2) _lblComboX2->setLocalZOrder(99);
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
  if (_btnPaus) _btnPaus->setLocalZOrder(102);
  if (_lblScore2) _lblScore2->setString(decimal(gameData_->getScore()));
  // This has to precede createTimeBar(): it computes bannerOffset_, from which the bar's length is
  // taken. With the 0 set in init() the bar would reach in under the banner.
  bannerStep();
  scaleBoardWhenShowBannerAd();
  play_dialogs::trackScreen(ScreenName);
  createTimeBar();
}

void GameScene::onExit() {
  Layer::onExit();
  PlatformAgent::getInstance()->setIsGameScene(false);
  if (touchListener_) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
    // The dispatcher has let go of the listener, so the pointer may no longer be valid.
    touchListener_ = nullptr;
  }
  if (adsManager_) adsManager_->hideBannerAd();
  if (handle_) handle_->clear();
  play_dialogs::untrackScreen();
  // A screen that has left can stay in memory for a while, so the static is cleared here as well
  // as in the destructor.
  if (_lblComboX2 && holds(this, _lblComboX2)) _lblComboX2 = nullptr;
}

void GameScene::pause() {
  Layer::pause();
  PlatformAgent::getInstance()->setIsGameScene(false);
  // The flag stops the countdown in update() and also tells onBannerLoaded() not to bring up a
  // banner for now.
  paused_ = true;
  if (_btnHint2) _btnHint2->pause();
  if (board_) board_->pause();
  engine::Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this, true);
  if (adsManager_) adsManager_->hideBannerAd();
}

void GameScene::resume() {
  Layer::resume();
  PlatformAgent::getInstance()->setIsGameScene(true);
  paused_ = false;
  if (_btnHint2) _btnHint2->resume();
  if (board_) board_->resume();
  engine::Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this, false);
  // The banner hidden by pause() comes back after a second, not at once. The wait is an action of
  // this screen, so another pause() within that second holds it back.
  runAction(
      engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { bannerStep(); })}));
}

// ---- every frame --------------------------------------------------------------------------------------

std::string GameScene::clockText(float seconds) {
  // The cast drops fractions and the clamp covers a time below 0: 65.9 gives "1:05" and -1.5 gives
  // "0:00". Minutes are not folded into hours, so 3600 gives "60:00".
  const int t = std::max(0, static_cast<int>(seconds));
  return decimal(t / 60) + ":" + (t % 60 < 10 ? "0" : "") + decimal(t % 60);
}

float GameScene::barRatio(float time, float initialTime) {
  // Written as a negation so that NaN gives 0 too, along with zero and negative start times.
  // Otherwise 30 of 120 s gives 0.25, and time gained beyond the start stays at 1.
  if (!(initialTime > 0)) return 0;
  return std::clamp(time / initialTime, 0.0f, 1.0f);
}

void GameScene::refreshBalances() {
  // update() calls this on each frame, so items bought, given or spent elsewhere show up without
  // an event.
  auto* economy = IAPManager::getInstance();
  if (_lblHint2) _lblHint2->setString(decimal(economy->getItemBalance(IAPManager::HintId)));
  if (_lblNumOfShuffle2) _lblNumOfShuffle2->setString(decimal(economy->getItemBalance(IAPManager::ShuffleId)));
}

void GameScene::update(float dt) {
  refreshBalances();
  if (_lblScore2) _lblScore2->setString(decimal(gameData_->getScore()));
  if (_lblLevel2) _lblLevel2->setString(decimal(gameData_->getLevel()));
  if (timeRemain_) timeRemain_->setString(clockText(gameData_->getTime()));

  // The test comes before the subtraction, so a time-out is handled one frame after the clock
  // passes 0: with 0.010 s left, a frame of 0.016 s stores -0.006, and the next frame ends the
  // level.
  if (gameData_->getTime() < 0) {
    // Keeps the game over to one call even if update() should be scheduled again after
    // unscheduleUpdate().
    if (timeOutHandled_) return;
    timeOutHandled_ = true;
    unscheduleUpdate();
    goToGameOverScene();
  } else if (!paused_) {
    gameData_->setTime(gameData_->getTime() - dt);
    if (powerBarClipper_) {
      const engine::Size size = powerBarClipper_->getContentSize();
      // Clips from the left edge: at a ratio of 0.25, a node 400 wide shows its first 100.
      powerBarClipper_->setClippingRegion(
          engine::Rect(0, 0, barRatio(gameData_->getTime(), initialTime_) * size.width, size.height));
    }
    suggestionItem();
    // 100 is the value the fill runs to. Emptying the bar first keeps the next frame from asking
    // for a second gift while the ad or the dialog is still out.
    if (giftBar_ && giftBar_->getPercentage() == 100.0f) {
      giftBar_->setPercentage(0);
      luckyGiftStep();
    }
  }
  // Counts up, unlike the level's clock, and stands outside the paused_ test above.
  if (gameData_->getIsCheckCombo()) gameData_->setTimeCombo(gameData_->getTimeCombo() + dt);
}

void GameScene::suggestionItem() {
  const float now = gameData_->getTime();
  // The clock runs down, so stored minus current is the time since the mark was set: stored 90,
  // now 78 makes 12 s. Time added to the level shrinks the difference and puts the reminder off.
  if (static_cast<float>(zo::get<LastMatchTime>()) - now < HintReminder) return;
  // Moving the mark spaces the reminders; left where it was, it would give the button a new pulse
  // on each frame.
  zo::set<LastMatchTime>(static_cast<long>(now));
  if (!_btnHint2) return;
  // Five pulses of 1 s each, ending at scale 1.0.
  _btnHint2->runAction(engine::Repeat::create(
      engine::EaseSineOut::create(
          engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.5f, 1.0f)})),
      5));
}

void GameScene::addListener() {
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  // Touches are passed on, because this listener takes part in each touch on the screen and would
  // otherwise keep it from the listeners behind it.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    engine::log("size touch one by one");
    touchStart_ = touch->getLocation();
    dragging_ = false;
    // The dispatcher reports the end of a touch just to listeners that claimed its beginning, and
    // the end is where tap and drag are told apart.
    return true;
  };
  touchListener_->onTouchMoved = [](engine::Touch*, engine::Event*) { engine::log("on touch move"); };
  touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    touchEnd_ = touch->getLocation();
    // The distance between start and end decides, not the path: a finger that wanders off and
    // comes back near its start is still a tap. Each new touch clears dragging_ again.
    if (touchStart_.distance(touchEnd_) > DragDistance) {
      dragging_ = true;
    } else if (!dragging_ && board_) {
      board_->setListenerType(Board::ListenerTapped);
    }
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// ---- boosters and buttons ------------------------------------------------------------------------------

namespace {

// What differs between the two boosters: the item taken, the shop tab opened when none is left,
// and the names sent to analytics. The numbers in shopTab have to agree with the tabs that
// menu_calls::shopDialog() opens.
struct Booster {
  const char* item;
  int shopTab;
  const char* sink;
  const char* button;
};

constexpr Booster Hint{IAPManager::HintId, 1, "sink_hint", "btnHint"};
constexpr Booster Shuffle{IAPManager::ShuffleId, 2, "sink_shuffle", "btnShuffle"};

}  // namespace

void GameScene::onBtnHintPress() {
  play_dialogs::playClick();
  // A press while the board is busy takes no hint and sends no click event, because this returns
  // before both.
  if (!board_ || board_->isBusy()) {
    engine::log("%s: no hint while the board is busy", TAG);
    return;
  }
  auto* economy = IAPManager::getInstance();
  if (economy->getItemBalance(Hint.item) < 1) {
    openShop(Hint.shopTab);
  } else if (!board_->find().empty()) {
    // Taken only when there is a pair to show.
    AnalyticsUtils::trackEvent(ItemSinkEvent{Hint.sink, Hint.item, 1});
    zo::set<LevelHintsUsed>(zo::get<LevelHintsUsed>() + 1);
    economy->takeItem(Hint.item, 1);
    // Searches the board a second time, now to animate the pair; the search above just made sure
    // that the player pays for something.
    find();
  }
  AnalyticsUtils::trackEvent(ClickEvent{Hint.button});
}

void GameScene::onBtnShufflePress() {
  play_dialogs::playClick();
  if (!board_ || board_->isBusy()) {
    engine::log("%s: no shuffle while the board is busy", TAG);
    return;
  }
  auto* economy = IAPManager::getInstance();
  // An empty stock opens the shop and takes nothing; the click event at the end is sent either
  // way.
  if (economy->getItemBalance(Shuffle.item) < 1) {
    openShop(Shuffle.shopTab);
  } else {
    AnalyticsUtils::trackEvent(ItemSinkEvent{Shuffle.sink, Shuffle.item, 1});
    zo::set<LevelShufflesUsed>(zo::get<LevelShufflesUsed>() + 1);
    economy->takeItem(Shuffle.item, 1);
    board_->shuffle();
    // A paid shuffle keeps the board solvable, as every other change of the tiles does.
    board_->ensure();
  }
  AnalyticsUtils::trackEvent(ClickEvent{Shuffle.button});
}

void GameScene::openShop(int tab) {
  if (zo::ui::Dialog* shop = menu_calls::shopDialog(tab)) {
    // Paused after the null check, so that a shop that could not be made does not leave the game
    // standing with no dialog over it.
    pause();
    shop->show(zo::ui::Dialog::TopLevel);
  }
}

void GameScene::onSettingButtonPressed() {
  play_dialogs::playClick();
  AnalyticsUtils::trackEvent(ClickEvent{"pause_button"});
  showPauseDialog();
}

void GameScene::onBtnPausePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  pause();
  showPauseDialog();
}

void GameScene::onBtnSettingPress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  if (zo::ui::Dialog* settings = menu_calls::settingDialog()) {
    pause();
    settings->show(zo::ui::Dialog::TopLevel);
  }
}

void GameScene::onBtnRatingPress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  if (auto* application = engine::Application::getInstance()) application->openURL(config::GameConfig::storePageUrl());
}

void GameScene::onBtnMoreGamePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  if (auto* application = engine::Application::getInstance()) {
    application->openURL(config::GameConfig::makerStoreListingUrl());
  }
}

void GameScene::onBtnAchievePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  GameServiceController::getInstance()->showAchievements();
}

void GameScene::onBtnLeaderBoardPress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  GameServiceController::getInstance()->showLeaderboard();
}

void GameScene::onBtnOpenButtonNodePress(engine::Ref*, engine::ControlButton::EventType) { play_dialogs::playClick(); }

// This and the forced shuffle below bypass the balance, the busy test and the analytics of the
// ordinary buttons.
void GameScene::onBtnForceHintPress(engine::Ref*, engine::ControlButton::EventType) { find(); }

void GameScene::onBtnForceShufflePress(engine::Ref*, engine::ControlButton::EventType) {
  if (board_) board_->shuffle();
}

// 0 is not yet a time-out: while the game runs, the next update() takes it below 0 and the one
// after that ends the level in the ordinary way.
void GameScene::onBtnForceGameOverPress(engine::Ref*, engine::ControlButton::EventType) { gameData_->setTime(0); }

void GameScene::onBtnForceNextLevelPress(engine::Ref*, engine::ControlButton::EventType) { goToNextLevelScene(); }

void GameScene::find() {
  engine::log("%s: find begin", TAG);
  if (!board_) return;
  const std::vector<Cell*> pair = board_->find();
  // No pair on the board leaves all tiles as they are.
  if (pair.size() < 2) return;
  const float s = pair[0]->restingScale();
  // Both pulses end on the tile's resting scale, or it would stand distorted during the wait
  // between rounds. The background rests at `s` across and RowScale upwards, the picture at the
  // smaller of the two in both directions.
  engine::RepeatForever* background = hintPulse(0.9f, 1.3f, engine::ScaleTo::create(0.5f, s, Cell::RowScale));
  engine::RepeatForever* picture = hintPulse(0.7f, 1.1f, engine::ScaleTo::create(0.5f, std::min(s, Cell::RowScale)));
  pair[0]->getBackground()->runAction(background);
  // An action runs on one node at a time, so the second tile gets a copy.
  pair[1]->getBackground()->runAction(background->clone());
  pair[0]->getCharacter()->runAction(picture);
  pair[1]->getCharacter()->runAction(picture->clone());
}

// ---- level ends ----------------------------------------------------------------------------------------

bool GameScene::endLevel(const char* how) {
  // The first caller gets true and carries on. Later ones, such as a time-out after a win or a
  // second press of a force button, get false and have to return before they track, count or show
  // anything.
  if (levelEnded_) {
    engine::logWithPriority(engine::LogPriority::Warn, TAG, "%s: the level has ended already: %s ignored", TAG, how);
    return false;
  }
  levelEnded_ = true;
  return true;
}

void GameScene::trackPlayTime() {
  // LevelStartTime is a countdown value as well, so start minus rest is the time played: 120 at
  // the start and 74.4 left make 45.6, sent as 45. Less than a full second is not sent.
  const int played = static_cast<int>(static_cast<float>(zo::get<LevelStartTime>()) - gameData_->getTime());
  if (played >= 1) AnalyticsUtils::trackEvent(PlayTimeEvent{played});
}

void GameScene::goToNextLevelScene() {
  if (!endLevel("win")) return;
  trackPlayTime();
  AnalyticsUtils::trackEvent(PlayEvent{"play_win", zo::get<LaunchCount>()});
  // Cleared at the end of a level, since luckyDealStep() offers nothing while it is set.
  zo::set<LuckyDealOffered>(false);
  _numLose = 0;
  pause();
  ad_flow::interstitial(adsManager_, std::weak_ptr<bool>(aliveToken_), [](AdsShowResult) {
    // The gems are given whatever the ad's result, and ahead of the dialog, so that the balance is
    // up to date when it opens. The callback uses no member of the screen.
    IAPManager::getInstance()->giveItem(IAPManager::GemId, WinGems);
    play_dialogs::showOrBoosterScreen(LevelCompleteDialog::openNode());
  });
}

void GameScene::goToGameOverScene() {
  if (!endLevel("time-out")) return;
  // Raised before the comparison: the first two time-outs make 1 and 2 and show the game-over
  // dialog, while the third makes 3 and falls through to the fresh start.
  ++_numLose;
  pause();
  trackPlayTime();
  AnalyticsUtils::trackEvent(PlayEvent{"play_lose", zo::get<LaunchCount>()});
  if (_numLose < 3) {
    // The game data is left as it stands. If its time is still below 0 when the next play screen
    // is made, init() closes that game.
    play_dialogs::showOrBoosterScreen(GameOverDialog::openNode());
    return;
  }
  // The third time-out in a row: the game starts again, keeping what it scored as a record.
  zo::set<LuckyDealOffered>(false);
  // The score is copied before the reset, and the high score after saveHighScore(), so that a new
  // record is counted in. The callback holds both by value, because by the time it runs the game
  // data has started over.
  const int score = gameData_->getScore();
  gameData_->saveHighScore();
  const int highScore = gameData_->getHighScore();
  gameData_->resetGameData();
  gameData_->save(GameData::FileName);
  ad_flow::interstitial(adsManager_, std::weak_ptr<bool>(aliveToken_), [score, highScore](AdsShowResult) {
    ReviveDialog* dialog = ReviveDialog::openNode();
    if (dialog) dialog->setScores(score, highScore);
    play_dialogs::showOrBoosterScreen(dialog);
    _numLose = 0;
  });
}

// ---- lucky deal and lucky gift --------------------------------------------------------------------------

void GameScene::luckyDealStep() {
  if (zo::get<LuckyDealOffered>()) return;
  const int level = gameData_->getLevel();
  if (level < 3) return;
  // Levels 1 and 2 get no deal; level 3 passes 0, and level 4 and above pass 1.
  LuckyDealDialog* dialog = LuckyDealDialog::openNode(level == 3 ? 0 : 1);
  if (dialog) {
    // The dialog's callback does no more than register a second one for when it has been hidden,
    // so the board acts in full view and not under the dialog.
    dialog->setCallBack([this, dialog] {
      dialog->addDialogDidHideCallback(
          [this](zo::ui::Dialog*) {
            if (board_) board_->findAllIn1Character();
          },
          0);
    });
  }
  // A null dialog gets this far on purpose: showAtTop() reports it.
  showAtTop(dialog, "lucky-deal dialog");
}

void GameScene::luckyGiftStep() {
  ad_flow::interstitial(adsManager_, std::weak_ptr<bool>(aliveToken_), [this](AdsShowResult) {
    // The level may have ended while the ad was out: no gift over its dialogs.
    if (levelEnded_) {
      engine::log("%s: the level has ended: no gift", TAG);
      return;
    }
    // Looks up giftBar_ when it runs, not when it is made, because a banner loaded in the meantime
    // replaces the bar.
    auto restartBar = [this](zo::ui::Dialog*) {
      if (!giftBar_) return;
      giftBar_->setPercentage(0);
      startGiftFill(0);
    };
    LuckyGiftDialog* dialog = LuckyGiftDialog::openNode();
    if (!dialog) {
      showAtTop(dialog, "lucky-gift dialog");
      // Without a dialog there is no hide callback, so the next fill is started directly;
      // otherwise the bar would stay empty for the rest of the level.
      restartBar(nullptr);
      return;
    }
    dialog->setCallBack(
        [this, dialog] { dialog->addDialogDidHideCallback([this](zo::ui::Dialog*) { giftFlight(); }, 0); });
    // Registered apart from the gift's own callback, so the bar also starts again when the dialog
    // closes without a gift.
    dialog->addDialogDidHideCallback(restartBar, 0);
    dialog->show(zo::ui::Dialog::TopLevel);
  });
}

void GameScene::giftFlight() {
  // Gives 0 to 99, which giftIsHint() splits between the two boosters.
  const int roll = std::rand() % 100;
  const bool hint = giftIsHint(roll);
  engine::Sprite* gift = engine::Sprite::createWithSpriteFrameName(hint ? "btn_hint.png" : "btn_shuffle.png");
  // An empty sprite takes the place of a missing frame, so the flight still runs and the item at
  // its end is still given.
  if (!gift) gift = engine::Sprite::create();
  engine::Node* landing = hint ? btnHintNode_ : btnShuffleNode_;
  const engine::Vec2 centre(winSize_.width * 0.5f, winSize_.height * 0.5f);
  const engine::Vec2 target = landing ? landing->getPosition() : centre;
  const float b = _btnHint2 ? _btnHint2->getScale() : 1.0f;
  const float own = gift->getScale();
  gift->setPosition(centre);
  gift->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  addChild(gift, 100);
  // The item is credited when the sprite has landed, after 0.2 + 0.2 + 1.0 + 0.5 + 0.5 = 2.4 s,
  // and the counts are refreshed in the same step. The last two scalings match the hint button: at
  // a button scale of 1.0 the gift swells to 1.2 and settles at 1.0.
  gift->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, own + 1.1f), engine::ScaleTo::create(0.2f, own),
       engine::MoveTo::create(1.0f, target), engine::ScaleTo::create(0.5f, b + 0.2f), engine::ScaleTo::create(0.5f, b),
       engine::CallFunc::create([this, hint] {
         IAPManager::getInstance()->giveItem(hint ? IAPManager::HintId : IAPManager::ShuffleId, 1);
         refreshBalances();
       }),
       engine::RemoveSelf::create()}));
}

// ---- layout ---------------------------------------------------------------------------------------------

void GameScene::updateBannerOffset() {
  const engine::Size banner = adsManager_ ? adsManager_->getBannerAdSize() : engine::Size::ZERO;
  // The distance from the window's right edge to the banner's centre. An item node 80 wide and a
  // banner 320 wide give 80 + 10 + 160 = 250, so in a window 1280 wide bannerStep() puts the
  // banner at x = 1030.
  bannerOffset_ = (itemNode_ ? itemNode_->getContentSize().width : 0) + 10 + banner.width * 0.5f;
}

void GameScene::bannerStep() {
  // Computed even without an ads manager, because buildTimeBar() needs it too; it then comes to
  // the item node's width plus 10.
  updateBannerOffset();
  if (!adsManager_) return;
  adsManager_->showBannerAd();
  adsManager_->setBannerAdPosition(engine::Vec2(winSize_.width - bannerOffset_, winSize_.height));
}

void GameScene::scaleBoardWhenShowBannerAd() {
  if (!board_) return;
  const engine::Size banner = adsManager_ ? adsManager_->getBannerAdSize() : engine::Size::ZERO;
  engine::log("- banner size: %f, %f", banner.width, banner.height);
  float hud = 0;
  if (_btnHint2) hud = _btnHint2->getBoundingBox().getMaxY() + (_lblHint2 ? _lblHint2->getContentSize().height / 3 : 0);
  // Moves the board without scaling it. The taller of the banner and the hint button's top edge is
  // kept free, and the board is centred in what remains: a window 720 high, 90 taken and a board
  // of 600 give y = (720 - 90 - 600) / 2 = 15.
  const float top = std::max(banner.height, hud);
  board_->setPosition(
      engine::Vec2(winSize_.width * 0.5f, (winSize_.height - top - board_->getContentSize().height) * 0.5f));
}

void GameScene::createTimeBar() { buildTimeBar(0, true); }

void GameScene::buildTimeBar(float percentage, bool filling) {
  // All parts hang under one node so that they can be removed together. When the bar is built
  // again, the caller has to remove the old node first, because this just overwrites the pointers.
  giftBarNode_ = engine::Node::create();
  addChild(giftBarNode_, 2);
  const engine::Size banner = adsManager_ ? adsManager_->getBannerAdSize() : engine::Size::ZERO;
  engine::log("- banner size: %f, %f", banner.width, banner.height);
  const engine::Size anchor = sizeTopLeft_ ? sizeTopLeft_->getContentSize() : engine::Size::ZERO;
  // The bar runs from the anchor node to just left of the banner; a banner that leaves no room
  // leaves no bar (it still fills, unseen, and brings its gift), never one drawn backwards.
  const float length = std::max(0.0f, winSize_.width - bannerOffset_ - anchor.width - banner.width * 0.5f - 10);
  // An anchor node 100 wide and centred at 50 makes the bar start at x = 100. With a window of
  // 1280, an offset of 250 and a banner 320 wide, the length is 1280 - 250 - 100 - 160 - 10 = 760,
  // so it ends at 860, 10 short of the banner's left edge at 870.
  const float x = (sizeTopLeft_ ? sizeTopLeft_->getPosition().x : 0) + anchor.width / 2;
  const float middle = sizeTopLeft_ ? sizeTopLeft_->getBoundingBox().getMidY() : winSize_.height - GiftBarHeight;

  auto fitted = [length](engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    // Separate factors stretch the picture to the bar's width and height. An empty sprite has no
    // size and is left alone, which avoids a division by zero.
    if (size.width > 0 && size.height > 0) sprite->setScale(length / size.width, GiftBarHeight / size.height);
  };
  engine::Sprite* track = engine::Sprite::createWithSpriteFrameName("Rectangle_2.png");
  if (!track) track = engine::Sprite::create();
  track->setAnchorPoint(engine::Vec2::ZERO);
  fitted(track);
  track->setPosition(engine::Vec2(x, middle - track->getContentSize().height / 2));
  giftBarNode_->addChild(track);

  engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("Rectangle_1.png");
  if (!fill) fill = engine::Sprite::create();
  giftBar_ = engine::ProgressTimer::create(fill);
  giftBar_->setTag(GiftBarTag);
  const engine::Size fillSize = fill->getContentSize();
  if (fillSize.width > 0 && fillSize.height > 0)
    giftBar_->setScale(length / fillSize.width, GiftBarHeight / fillSize.height);
  giftBar_->setPosition(engine::Vec2(x, middle - giftBar_->getContentSize().height / 2));
  giftBar_->setType(engine::ProgressTimer::Type::BAR);
  giftBar_->setAnchorPoint(engine::Vec2::ZERO);
  // The rate (1, 0) lets the width alone follow the percentage, and the midpoint at x = 0 makes it
  // grow from the left.
  giftBar_->setBarChangeRate(engine::Vec2(1, 0));
  giftBar_->setMidpoint(engine::Vec2(0, 0));
  giftBar_->setPercentage(percentage);
  giftBarNode_->addChild(giftBar_);

  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("time-bar-blue.png");
  if (!icon) icon = engine::Sprite::create();
  if (engine::Sprite* gift = engine::Sprite::createWithSpriteFrameName("time-bar-gift.png")) {
    icon->addChild(gift);
    // Relative to the icon's own size: centred across it, 0.7 of its height below its lower edge.
    gift->setPositionNormalized(engine::Vec2(0.5f, -0.7f));
  }
  icon->setPosition(engine::Vec2(x + length, middle - giftBar_->getContentSize().height / 2));
  giftBarNode_->addChild(icon);
  giftBarNode_->setVisible(length > 0);

  if (filling) startGiftFill(percentage);
}

void GameScene::startGiftFill(float from) {
  if (!giftBar_) return;
  // One fill at a time, at the bar's pace: 60 s from empty, the rest of it from `from`.
  giftBar_->stopAllActions();
  // From 25 the rest takes 60 * 75 / 100 = 45 s, so a bar that is built again keeps the speed of
  // the one it replaces.
  giftBar_->runAction(engine::ProgressFromTo::create(GiftBarDuration * (100 - from) / 100, from, 100));
}

// The fill is the action run on the bar, so a running action means filling. Between a full bar and
// the next start, while the gift's ad or dialog is out, this is false, and a bar built again in
// that time stays still.
bool GameScene::isGiftFilling() const { return giftBar_ && giftBar_->getNumberOfRunningActions() > 0; }

void GameScene::onBannerLoaded() {
  // A banner that arrives while the screen plays is shown at once; under a dialog it waits.
  if (paused_) {
    updateBannerOffset();
  } else {
    bannerStep();
  }
  // The new banner's height may change the room left for the board.
  scaleBoardWhenShowBannerAd();
  // A banner can load before the transition has ended, when there is no bar yet; createTimeBar()
  // builds it later.
  if (!giftBarNode_) return;
  // The bar is built again for the new banner and goes on from where it was.
  const float percentage = giftBar_ ? giftBar_->getPercentage() : 0;
  // Read before the old node is removed, because the bar and its running action go with it.
  const bool filling = isGiftFilling();
  giftBarNode_->removeFromParent();
  buildTimeBar(percentage, filling);
  if (paused_) {
    // Newly added nodes run on their own account, so without this the bar would fill while the
    // game is paused. Both are paused because pausing a node does not reach its children, and the
    // fill runs on the bar itself.
    giftBarNode_->pause();
    giftBar_->pause();
  }
}
