// The booster screen read from the package's scene file over the engine's test driver: its labels,
// the one-unit packs, play for gems or a rewarded ad, the daily reset and its exit.

#include "game/support/GameFixture.hpp"

#include "data/GameData.hpp"
#include "dialogs/PopupDialog.hpp"
#include "dialogs/WatchAdsDialog.hpp"
#include "economy/IAPManager.hpp"
#include "managers/GameSettings.hpp"
#include "menus/Shop.hpp"
#include "menus/ShopDialog.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>

namespace {

// Seconds since the epoch of a UTC date and time.
long at(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  // The tm structure counts years from 1900 and months from 0, so March 2024 is stored as 124 and
  // 2.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // timegm reads the fields as UTC, where mktime would use the machine's time zone and shift the
  // cases below.
  return static_cast<long>(timegm(&t));
}

class BoosterSceneTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // With no offset the local day equals the UTC day, so the dates built by at() can be read as
    // they stand.
    driver_->setUtcOffset(0);
  }
  BoosterScene* open() {
    // The scene is swapped while the driver steps, so the screen is looked up only after the wait.
    // Calling this again builds a new screen and makes the earlier pointer stale.
    engine::Director::getInstance()->replaceScene(BoosterScene::scene());
    driver_->stepFor(0.6f);
    screen_ = driver_->findByClass<BoosterScene>();
    EXPECT_NE(screen_, nullptr);
    return screen_;
  }
  // Gives the first label whose parent has this name, or an empty string when there is none.
  std::string text(const char* member) {
    // The labels are found by their place in the file: the gem label is the shop node's Text.
    for (engine::Node* node :
         driver_->findAll([](engine::Node* n) { return dynamic_cast<engine::Text*>(n) != nullptr; })) {
      if (node->getParent() && node->getParent()->getName() == member)
        return static_cast<engine::Text*>(node)->getString();
    }
    return "";
  }
  // Collects the labels' texts without their places, so tests can ask whether a value is shown but
  // not where.
  std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (engine::Node* node :
         driver_->findAll([](engine::Node* n) { return dynamic_cast<engine::Text*>(n) != nullptr; })) {
      found.push_back(static_cast<engine::Text*>(node)->getString());
    }
    return found;
  }
  // Titles belong to the buttons and are gathered apart from the labels; prices and the level are
  // looked up here.
  std::vector<std::string> buttonTitles() {
    std::vector<std::string> found;
    for (engine::Node* node :
         driver_->findAll([](engine::Node* n) { return dynamic_cast<zo::detail::ButtonEx*>(n) != nullptr; })) {
      found.push_back(static_cast<zo::detail::ButtonEx*>(node)->getTitleText());
    }
    return found;
  }

  // Set by open() and not owned: the scene keeps the screen alive, so the pointer is good only
  // until the next scene change.
  BoosterScene* screen_ = nullptr;
};

TEST_F(BoosterSceneTest, TheDayIsNewOnALaterLocalDateAsTheRuleReadsIt) {
  struct Case {
    const char* what;
    long last, now;
    bool fresh;
  };
  // The last two rows both go back from May to April and differ only in the day of the month. Day
  // 20 is greater than 5, so the first counts as new; it is smaller than 25, so the second does
  // not.
  const Case cases[] = {
      {"never reset", 0, at(2024, 3, 10, 12, 0), true},
      {"just after midnight", at(2024, 3, 10, 23, 59), at(2024, 3, 11, 0, 1), true},
      {"the same day", at(2024, 3, 10, 0, 1), at(2024, 3, 10, 23, 59), false},
      {"a later year", at(2023, 12, 31, 23, 0), at(2024, 1, 1, 0, 0), true},
      {"clock moved back to a greater day", at(2024, 5, 5, 9, 0), at(2024, 4, 20, 9, 0), true},
      {"clock moved back to a smaller day", at(2024, 5, 25, 9, 0), at(2024, 4, 20, 9, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(BoosterScene::isNewDay(c.last, c.now), c.fresh) << c.what;

  // A local day: 23:30 UTC is the next day at UTC+1.
  driver_->setUtcOffset(3600);
  // With one hour added, the times become 13:00 on the 10th and 00:30 on the 11th. Without the
  // offset both would fall on the 10th.
  EXPECT_TRUE(BoosterScene::isNewDay(at(2024, 3, 10, 12, 0), at(2024, 3, 10, 23, 30)));
}

TEST_F(BoosterSceneTest, EachEntryResetsTheDailyCountersOfANewDayOnly) {
  const long now = at(2024, 3, 11, 8, 0);
  driver_->setClock(static_cast<double>(now));
  zo::set<DailyHintAds>(3);
  zo::set<DailyShuffleAds>(2);
  // Only ten hours have passed since the hint reset, but midnight lies between, so the day is new.
  // The shuffle reset was an hour ago on the same date. Each counter goes by its own time.
  zo::set<DailyHintAdsResetTime>(at(2024, 3, 10, 22, 0));
  zo::set<DailyShuffleAdsResetTime>(at(2024, 3, 11, 7, 0));
  open();
  EXPECT_EQ(zo::get<DailyHintAds>(), 0);
  // The reset also stores the present time, which is what keeps the next entry on this day from
  // clearing the counter again.
  EXPECT_EQ(zo::get<DailyHintAdsResetTime>(), now);
  EXPECT_EQ(zo::get<DailyShuffleAds>(), 2) << "its day is not new";
  EXPECT_EQ(zo::get<DailyShuffleAdsResetTime>(), at(2024, 3, 11, 7, 0));
  EXPECT_EQ(screenStack().back(), "booster_scene");
  EXPECT_EQ(analytics_->of("track_open").size(), 1u);

  // A value other than 0 is needed here, or a wrong second reset could not be seen.
  zo::set<DailyHintAds>(1);
  open();
  EXPECT_EQ(zo::get<DailyHintAds>(), 1) << "the same day again";
}

TEST_F(BoosterSceneTest, TheLabelsShowTheBalancesPricesAndLevelAndFollowEveryPurchase) {
  // Thirty gems pay for one hint at 15 and leave 15, a balance that differs from the one shown at
  // first.
  setBalances(30, 0, 0);
  GameData::getInstance()->setLevel(3);
  open();
  auto titles = buttonTitles();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Level 3"), titles.end());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "15"), titles.end()) << "the hint pack's price";
  EXPECT_NE(std::find(titles.begin(), titles.end(), "20"), titles.end()) << "the shuffle pack's price";
  EXPECT_EQ(text("shopNode"), "30");

  // The handler is called directly, so the test does not depend on where the button lies.
  screen_->onBuyButtonHintPressed();
  EXPECT_EQ(balance(IAPManager::GemId), 15);
  EXPECT_EQ(balance(IAPManager::HintId), 1);
  EXPECT_EQ(text("shopNode"), "15") << "the balance event refreshed the labels";
  std::vector<std::string> shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "1"), shown.end());
}

TEST_F(BoosterSceneTest, APackThatCannotBeAffordedBuysNothing) {
  // One gem short of the hint pack's 15, and so short of the shuffle pack's 20 as well.
  setBalances(14, 0, 0);
  open();
  screen_->onBuyButtonHintPressed();
  auto* shop = dynamic_cast<ShopDialog*>(topDialog());
  ASSERT_NE(shop, nullptr) << "the shop instead, on its gem tab";
  EXPECT_EQ(shop->getTab(), Shop::Gems);
  // The shop gets time to finish opening before it is hidden, and again to close before the next
  // press.
  driver_->stepFor(0.4f);
  shop->hide();
  driver_->stepFor(0.4f);
  screen_->onBuyButtonTurnPressed();
  EXPECT_EQ(balance(IAPManager::GemId), 14);
  EXPECT_EQ(balance(IAPManager::HintId), 0);
  EXPECT_EQ(balance(IAPManager::ShuffleId), 0);
}

TEST_F(BoosterSceneTest, PlayCostsFiveGemsOrARewardedAdWithNone) {
  struct Case {
    int gems, after;
  };
  // Play takes what is there up to five gems: 10 becomes 5, and 3 becomes 0 instead of going below
  // zero.
  for (const Case& c : {Case{10, 5}, Case{3, 0}}) {
    SCOPED_TRACE(c.gems);
    setBalances(c.gems, 0, 0);
    // Cleared in each round so that the counts of one below cover this visit alone.
    analytics_->events.clear();
    open();
    screen_->onPlayButtonPressed();
    EXPECT_EQ(balance(IAPManager::GemId), c.after);
    const auto sinks = analytics_->of("track_iap");
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0].at("value"), "5") << "the sink says 5 whatever was left";
    EXPECT_EQ(analytics_->of("track_tap")[0].at("button_name"), "play_button");
    driver_->stepFor(0.3f);
    EXPECT_NE(driver_->findByClass<GameScene>(), nullptr);
    // The booster screen's name went when it exited, before the play screen pushed its own.
    EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", "game_scene"}));
    ASSERT_EQ(ads_->interstitial.pending.size(), 1u) << "every exit shows an interstitial";
    // Answering empties the queue, so the next round again finds exactly one pending ad. The show
    // is counted once the answer is in.
    ads_->answer(ads_->interstitial, AdsShowResult::Completed);
    EXPECT_EQ(analytics_->of("track_show_interstitial").size(), 1u);
  }

  // With no gems at all nothing is spent, so no sink is tracked and the offer of an ad appears
  // instead of the level.
  setBalances(0, 0, 0);
  analytics_->events.clear();
  open();
  screen_->onPlayButtonPressed();
  EXPECT_TRUE(analytics_->of("track_iap").empty());
  auto* offer = dynamic_cast<WatchAdsDialog*>(topDialog());
  ASSERT_NE(offer, nullptr);
  // The dialog gets two frames on screen before its button is used.
  driver_->step(2);
  offer->onWatchAdsButtonPressed();
  ads_->answer(ads_->rewarded, AdsShowResult::Completed);
  driver_->stepFor(0.3f);
  EXPECT_NE(driver_->findByClass<GameScene>(), nullptr) << "the level starts for the ad";
  EXPECT_EQ(balance(IAPManager::GemId), 0);
}

TEST_F(BoosterSceneTest, ADialogOverTheScreenLeavesOtherBalanceListenersAlone) {
  open();
  int heard = 0;
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // This listener shares the screen's own event, so it would fall silent if the screen dropped the
  // event's listeners by name when covered.
  auto* other = dispatcher->addCustomEventListener(BoosterScene::BalanceEvent, [&](engine::EventCustom*) { ++heard; });
  PopupDialog* cover = PopupDialog::dialog();
  cover->show(zo::ui::Dialog::TopLevel);
  driver_->step(2);
  setBalances(0, 1, 0);  // a balance changes under the dialog (the shop's own listener hears it)
  EXPECT_GT(heard, 0);
  // Only growth is compared, here and above, since how many events one change of balances raises
  // is left open.
  const int before = heard;
  cover->onOkButtonPressed();
  driver_->step(2);
  // The hint or shuffle label can only show 2 if the screen hears this second change.
  setBalances(0, 2, 0);
  EXPECT_GT(heard, before);
  std::vector<std::string> shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "2"), shown.end()) << "the screen listens again once uncovered";
  // The listener refers to a local counter and must not outlive the test.
  dispatcher->removeEventListener(other);
}

TEST_F(BoosterSceneTest, TheScreenIsCentredOnAWindowOfAnyWidthWithTheGemsAtTheRightEdge) {
  // 480 is the design's own width and 693 a wider window, for which the frame is 1386 by 640 and
  // the play button's centre is expected at 346.5.
  for (float width : {480.0f, 693.0f}) {
    SCOPED_TRACE(width);
    // The design is 320 points high: a frame twice (width, 320) gives a window `width` wide.
    driver_->setFrameSize(2 * width, 640);
    // The design size is set again after the frame changes, and the screen is opened only then, so
    // it is laid out for the new window.
    driver_->setDesignResolution(480, 320);
    open();
    EXPECT_FLOAT_EQ(engine::testing::Driver::worldCenter(driver_->findByName("playButton")).x, width / 2);
    engine::Node* gems = driver_->findByName("shopNode");
    // The node's right edge is taken as a point in its own space and converted, so the check does
    // not depend on its anchor or its parents' positions.
    EXPECT_FLOAT_EQ(gems->convertToWorldSpace(engine::Vec2(gems->getContentSize().width, 0)).x, width);
  }
  // Puts back the usual 960 by 640 frame, which gives a window of 480 by 320 points.
  driver_->setFrameSize(960, 640);
  driver_->setDesignResolution(480, 320);
}

}  // namespace
