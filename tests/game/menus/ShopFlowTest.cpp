// The shop and its rows through the engine's test driver: tabs and the screen stack, packs
// bought with gems and the refusals, the free row's rewarded video, and the shop's listeners.

#include "game/menus/MenuFixture.hpp"

#include "config/GameConfig.hpp"
#include "dialogs/PopupDialog.hpp"
#include "game-service/GameServiceController.hpp"
#include "economy/GStoreEventHandler.hpp"
#include "economy/IAPManager.hpp"
#include "managers/GameSettings.hpp"
#include "menus/HintItem.hpp"
#include "menus/ShopDialog.hpp"
#include "menus/TurnItem.hpp"
#include "scenes/BoosterScene.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Button.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using menustest::MenuFixture;

class ShopFlowTest : public MenuFixture {
 protected:
  ShopDialog* open(int tab) {
    ShopDialog* shop = ShopDialog::openNode(Shop{tab});
    // An EXPECT and a plain return stand here because gtest's ASSERT macros only work in functions
    // returning void. Callers that use the pointer therefore check it themselves.
    EXPECT_NE(shop, nullptr);
    if (!shop) return nullptr;
    shop->show(zo::ui::Dialog::TopLevel);
    EXPECT_TRUE(untilShown(shop));
    return shop;
  }
  std::string text(const char* name) {
    auto* label = dynamic_cast<engine::Text*>(driver_->findByName(name));
    return label ? label->getString() : "<none>";
  }
  // A missing node counts as hidden, just like an invisible one, so a wrong name can only be
  // noticed where true is expected.
  bool shown(const char* name) {
    engine::Node* node = driver_->findByName(name);
    return node && node->isVisible();
  }
  // The row of a tab by index (rows are the tab container's children in order).
  template <typename Row>
  Row* row(const char* container, int index) {
    // Gives null for a missing container, an index past the last child or a child of another row
    // class. The index must not be negative, since only the upper end is checked.
    engine::Node* tab = driver_->findByName(container);
    if (!tab || index >= static_cast<int>(tab->getChildrenCount())) return nullptr;
    return dynamic_cast<Row*>(tab->getChildren().at(index));
  }
  // The search starts at the row because the rows all use the same node name for this button.
  zo::detail::ButtonEx* buyButton(ShopRow* r) {
    return dynamic_cast<zo::detail::ButtonEx*>(driver_->findByName("buyButton", r));
  }
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  void press(ShopRow* r) {
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(driver_->tapNode(buyButton(r)));
  }
};

TEST_F(ShopFlowTest, EachTabShowsItsButtonsAndContainerAndHoldsOneScreenName) {
  struct Case {
    int tab;
    const char* screen;
    const char* active;
    const char* container;
  };
  for (const Case& c : {Case{Shop::Gems, "shop_gem_dialog", "gemTabActive", "containerGem"},
                        Case{Shop::Hints, "shop_hint_dialog", "hintTabActive", "containerHint"},
                        Case{Shop::Shuffles, "shop_shuffle_dialog", "turnTabActive", "containerTurn"}}) {
    SCOPED_TRACE(c.screen);
    ShopDialog* shop = open(c.tab);
    ASSERT_NE(shop, nullptr);
    // The shop adds exactly one name above "Transition", whichever tab it opens on.
    EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", c.screen}));
    for (const char* active : {"gemTabActive", "hintTabActive", "turnTabActive"}) {
      EXPECT_EQ(shown(active), std::string(active) == c.active) << active;
    }
    // "gemTabActive" is cut before "TabActive" and leaves "gem", so "gemTabHide" is the one that
    // must be invisible. The other two tabs show their Hide node, which is the button that
    // switches to them.
    const std::string tabName = std::string(c.active).substr(0, std::string(c.active).find("TabActive"));
    for (const char* hidden : {"gemTabHide", "hintTabHide", "turnTabHide"}) {
      EXPECT_EQ(shown(hidden), std::string(hidden) != tabName + "TabHide") << hidden;
    }
    for (const char* container : {"containerGem", "containerHint", "containerTurn"}) {
      EXPECT_EQ(shown(container), std::string(container) == c.container) << container;
    }
    shop->hide();
    settle();
    EXPECT_EQ(screenStack(), std::vector<std::string>{"Transition"});
  }
  const auto actions = analytics_->actions();
  // Three openings give three events: the conversion is the same for each tab.
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "conversion_visit_iap_shop_dialog"), 3);
}

TEST_F(ShopFlowTest, TabChangesKeepOneShopNameAndAnUnknownTabOnlyTracksAnOpening) {
  ShopDialog* shop = open(Shop::Gems);
  ASSERT_NE(shop, nullptr);
  // The inactive tab's Hide node is the one that takes the tap.
  ASSERT_TRUE(driver_->tapNode("hintTabHide"));
  EXPECT_EQ(screenStack().back(), "shop_hint_dialog");
  EXPECT_TRUE(shown("containerHint"));
  ASSERT_TRUE(driver_->tapNode("turnTabHide"));
  shop->chooseTab(Shop{Shop::Gems});
  // Counted after the last valid change, so the difference below belongs to the unknown tab alone.
  const std::size_t opens = analytics_->events.size();
  // No tab has the number 7. The call adds one tracking event, while the gem tab's name and
  // container stay as they were.
  shop->chooseTab(Shop{7});
  EXPECT_EQ(analytics_->events.size(), opens + 1);
  EXPECT_EQ(analytics_->actions().back(), "track_open");
  EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", "shop_gem_dialog"}));
  EXPECT_TRUE(shown("containerGem"));
  EXPECT_TRUE(effects().empty()) << "tab buttons are silent";
}

TEST_F(ShopFlowTest, APackBoughtWithGemsRefreshesTheLabelsThanksThePlayerAndChecksTheAchievements) {
  setBalances(1000, 0, 0);
  // The login reply is set before the controller starts, so a login query from then on is answered
  // with true.
  host().replyAlways("PlayBridgeIsLoggedIn", "true");
  GameServiceController::getInstance()->initialize();
  open(Shop::Hints);
  EXPECT_EQ(text("amountGem"), "1000");
  // Index 2 is the third row, after the free row and the pack of 10.
  auto* pack = row<HintItem>("containerHint", 2);
  ASSERT_NE(pack, nullptr);
  // The id speaks of 30, but the pack gives 25 hints. The price is read from the manager, so this
  // test holds when it changes.
  const int price = IAPManager::getInstance()->getCurrencyPrice("hint-pack-30-item-id");
  EXPECT_EQ(buyButton(pack)->getTitleText(), std::to_string(price));
  // The row reuses the name "amountGem" for its own item count. Searching below the row gives 25,
  // while the search over the whole screen above gives the shop's gem balance.
  EXPECT_EQ(dynamic_cast<engine::Text*>(driver_->findByName("amountGem", pack))->getString(), "25");
  press(pack);
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::HintId), 25);
  EXPECT_EQ(text("amountGem"), std::to_string(1000 - price));
  EXPECT_EQ(text("amountHint"), "25");
  // 25 hints reach the hint rows of 10 and 20.
  std::vector<std::string> achievements;
  for (const auto& sent : host().sent("PlayBridgeIncrementAchievement")) {
    achievements.push_back(nlohmann::json::parse(sent.message)["achievement_id"].get<std::string>());
  }
  const auto& ids = config::GameConfig::achievementIds();
  // Other achievements may be sent as well, so the test only asks that these two are among them.
  EXPECT_NE(std::find(achievements.begin(), achievements.end(), ids[8]), achievements.end()) << "hints 10";
  EXPECT_NE(std::find(achievements.begin(), achievements.end(), ids[9]), achievements.end()) << "hints 20";
  // The message is looked for one frame after the purchase, not in the same call.
  driver_->step();
  auto* popup = dynamic_cast<PopupDialog*>(topDialog());
  ASSERT_NE(popup, nullptr) << "the thank-you message";
  // Only the first sound is fixed here; others may follow the click.
  EXPECT_EQ(effects().front(), "button-click.wav");
}

TEST_F(ShopFlowTest, APackThePlayerCannotPayTurnsTheShopToItsGemTab) {
  // One gem is far below the price of any pack, so the purchase is refused and the single gem must
  // remain.
  setBalances(1, 0, 0);
  open(Shop::Shuffles);
  auto* pack = row<TurnItem>("containerTurn", 1);
  press(pack);
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::ShuffleId), 0);
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::GemId), 1);
  // The gem tab's name takes the place of the shuffle tab's; the refusal does not stack a second
  // shop.
  EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", "shop_gem_dialog"}));
  EXPECT_TRUE(shown("containerGem"));
}

TEST_F(ShopFlowTest, TheFreeRowGivesOneItemPerCompletedVideoUpToThreeADay) {
  // Starting at 2 puts the next completed video exactly on the limit of 3.
  zo::set<DailyHintAds>(2);
  open(Shop::Hints);
  auto* free = row<HintItem>("containerHint", 0);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(buyButton(free)->getTitleText(), "2/3");
  int updates = 0;
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      ShopDialog::EventUpdateUiShop, [&](engine::EventCustom*) { ++updates; });
  press(free);
  // The ad stays pending until the test answers it, so everything checked below comes from the
  // answer and not from the press.
  ASSERT_EQ(static_cast<int>(ads_->rewarded.pending.size()), 1);
  ads_->answer(ads_->rewarded, AdsShowResult::Completed);
  EXPECT_EQ(zo::get<DailyHintAds>(), 3);
  EXPECT_EQ(buyButton(free)->getTitleText(), "3/3");
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::HintId), 1);
  EXPECT_EQ(text("amountHint"), "1");
  // One completed video raises the refresh event once, though it changes both the counter and the
  // balance.
  EXPECT_EQ(updates, 1);
  const auto actions = analytics_->actions();
  // Opening the shop has tracked events of its own, so only the last five are compared, in order:
  // the tap, the conversion, the reward, the end of the video and the item given.
  const std::vector<std::string> tail(actions.end() - 5, actions.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"track_tap hint_watch_ads_button", "conversion_watch_video_ad",
                                            "track_reward reward_done", "track_watch watch_done",
                                            "track_item buy_item_done"}));

  // The fourth of the day: the click only.
  const std::size_t events = analytics_->events.size();
  press(free);
  // The limit is checked before an ad is requested: no video is pending, and the one added event
  // is the click.
  EXPECT_EQ(static_cast<int>(ads_->rewarded.pending.size()), 0);
  EXPECT_EQ(analytics_->events.size(), events + 1);
}

TEST_F(ShopFlowTest, AVideoThatDoesNotCompleteGivesNothingAndSaysSo) {
  struct Case {
    AdsShowResult result;
    const char* watch;
  };
  // A video that is not ready and one that failed are both tracked as an error; only an
  // unavailable one has an event of its own.
  for (const Case& c : {Case{AdsShowResult::NotReady, "track_watch watch_error"},
                        Case{AdsShowResult::Unavailable, "track_watch watch_no_ads"},
                        Case{AdsShowResult::Failed, "track_watch watch_error"}}) {
    SCOPED_TRACE(c.watch);
    ShopDialog* shop = open(Shop::Shuffles);
    press(row<TurnItem>("containerTurn", 0));
    ads_->answer(ads_->rewarded, c.result);
    // The event is there as soon as the ad answers, whereas the message is looked for after the
    // next frame.
    EXPECT_EQ(analytics_->actions().back(), c.watch);
    EXPECT_EQ(zo::get<DailyShuffleAds>(), 0);
    EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::ShuffleId), 0);
    driver_->step();
    ASSERT_NE(dynamic_cast<PopupDialog*>(topDialog()), nullptr);
    // The message lies on top of the shop, so it is closed first. Both must be gone before the
    // next round opens a new shop.
    topDialog()->hide();
    settle();
    shop->hide();
    settle();
  }
}

TEST_F(ShopFlowTest, AResultAfterTheShopClosedChangesNothing) {
  ShopDialog* shop = open(Shop::Hints);
  // The press leaves a video pending, so its result arrives only after the row that asked for it
  // has closed with the shop.
  press(row<HintItem>("containerHint", 0));
  shop->hide();
  settle();
  // Counted after the close, so the events of opening, pressing and closing do not disturb the
  // comparison.
  const std::size_t events = analytics_->events.size();
  ads_->answer(ads_->rewarded, AdsShowResult::Completed);
  driver_->step();
  EXPECT_EQ(zo::get<DailyHintAds>(), 0);
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::HintId), 0);
  EXPECT_EQ(analytics_->events.size(), events);
  EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(ShopFlowTest, TheShopRemovesOnlyItsOwnListenersAlsoWhenNeverShown) {
  int others = 0;
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // This listener waits for an event the shop listens to as well. It would fall silent if the shop
  // cleared the event's listeners by name instead of removing its own.
  dispatcher->addCustomEventListener(GStoreEventHandler::ItemBalanceChanged, [&](engine::EventCustom*) { ++others; });
  ShopDialog* shop = open(Shop::Gems);
  shop->hide();
  settle();
  {
    // Built and dropped without ever entering the scene.
    ShopDialog* unshown = ShopDialog::openNode(Shop{Shop::Hints});
    ASSERT_NE(unshown, nullptr);
  }
  driver_->step();  // the autorelease pool drops the unshown shop
  for (const char* name : {GStoreEventHandler::CurrencyBalanceChanged, GStoreEventHandler::ItemBalanceChanged,
                           ShopDialog::EventUpdateUiShop}) {
    dispatcher->dispatchCustomEvent(name);
  }
  // Three events are sent, but this listener is registered for only one of them, hence 1.
  EXPECT_EQ(others, 1);
  EXPECT_EQ(topDialog(), nullptr) << "no thank-you from a gone shop";
}

TEST_F(ShopFlowTest, EveryRowShowsItsPictureAmountAndPriceAndBuysItsOwnPack) {
  struct Case {
    const char* container;
    int index;
    const char* picture;
    const char* title;
    const char* amount;
    const char* buy;  // the buy button's title
    const char* item;
    int given;  // items bought with 10000 gems
  };
  // In the paid rows the price follows the amount: 15 gems a hint, so 25 cost 375, and 20 gems a
  // shuffle, so 25 cost 500. In the free rows the button shows the day's count instead.
  const Case cases[] = {
      {"containerHint", 0, "hint_1.png", "Daily gift.png", "1", "0/3", IAPManager::HintId, 0},
      {"containerHint", 1, "hint_2.png", "Package 2.png", "10", "150", IAPManager::HintId, 10},
      {"containerHint", 2, "hint_3.png", "Package 3.png", "25", "375", IAPManager::HintId, 25},
      {"containerHint", 3, "hint_4.png", "Package 4.png", "40", "600", IAPManager::HintId, 40},
      {"containerTurn", 0, "turn_1.png", "Daily gift.png", "1", "0/3", IAPManager::ShuffleId, 0},
      {"containerTurn", 1, "turn_2.png", "Package 2.png", "10", "200", IAPManager::ShuffleId, 10},
      {"containerTurn", 2, "turn_3.png", "Package 3.png", "25", "500", IAPManager::ShuffleId, 25},
      {"containerTurn", 3, "turn_4.png", "Package 4.png", "40", "800", IAPManager::ShuffleId, 40},
  };
  open(Shop::Hints);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.container) + " " + std::to_string(c.index));
    // Asking for the common base class lets one loop serve hint and shuffle rows alike.
    auto* r = row<ShopRow>(c.container, c.index);
    ASSERT_NE(r, nullptr);
    auto* picture = dynamic_cast<engine::Scale9Sprite*>(driver_->findByName("sprPackge", r));
    auto* title = dynamic_cast<engine::Scale9Sprite*>(driver_->findByName("title", r));
    auto* icon = dynamic_cast<engine::Scale9Sprite*>(driver_->findByName("iconBuyButton", r));
    ASSERT_TRUE(picture && title && icon);
    EXPECT_EQ(picture->getSpriteFrameName(), c.picture);
    EXPECT_EQ(title->getSpriteFrameName(), c.title);
    EXPECT_EQ(dynamic_cast<engine::Text*>(driver_->findByName("amountGem", r))->getString(), c.amount);
    EXPECT_EQ(buyButton(r)->getTitleText(), c.buy);
    // The free row has no gem price to subtract, so its round ends after the look of its icon.
    if (c.index == 0) {
      EXPECT_EQ(icon->getSpriteFrameName(), "Rounded_Rectangle_2.png");
      EXPECT_FLOAT_EQ(icon->getScale(), ShopRow::IconScale);
      continue;
    }
    // Balances start afresh for each row, so the item balance afterwards is exactly what this pack
    // gave.
    setBalances(10000, 0, 0);
    // Called directly and not tapped, because the shuffle rows sit in a container that is hidden
    // while the hint tab is open.
    r->onBuyButtonPressed();
    EXPECT_EQ(IAPManager::getInstance()->getItemBalance(c.item), c.given);
    EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::GemId), 10000 - std::stoi(c.buy));
    // A purchase leaves a message on top. All are closed until the shop is uncovered, so they do
    // not pile up over the rounds.
    while (auto* popup = dynamic_cast<PopupDialog*>(topDialog())) {
      popup->hide();
      settle();
    }
  }
  // A shuffle row's picture is raised by half of what the hint picture of its index is taller.
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    auto* hint =
        dynamic_cast<engine::Scale9Sprite*>(driver_->findByName("sprPackge", row<HintItem>("containerHint", index)));
    auto* turn =
        dynamic_cast<engine::Scale9Sprite*>(driver_->findByName("sprPackge", row<TurnItem>("containerTurn", index)));
    ASSERT_TRUE(hint && turn);
    // The height comes from a fresh sprite of the hint frame, not from the row's own node.
    const float h = engine::Sprite::createWithSpriteFrameName("hint_" + std::to_string(index + 1) + ".png")
                        ->getContentSize()
                        .height;
    // With a hint picture 100 high and a shuffle picture 80 high, the shuffle picture would sit 10
    // higher. With equal heights both are level.
    EXPECT_FLOAT_EQ(turn->getPositionY() - hint->getPositionY(), (h - turn->getContentSize().height) / 2);
  }
}

TEST_F(ShopFlowTest, TheBoosterScreenBeneathKeepsItsBalanceListenerAfterTheShopCloses) {
  engine::Director::getInstance()->replaceScene(BoosterScene::scene());
  driver_->stepFor(0.6f);
  ASSERT_NE(driver_->findByClass<BoosterScene>(), nullptr);
  ShopDialog* shop = open(Shop::Gems);
  ASSERT_NE(shop, nullptr);
  shop->hide();
  settle();
  // The shop has a label of the same name, so it must be gone before the text below can be taken
  // for the booster screen's.
  ASSERT_EQ(topDialog(), nullptr);
  // The hints are given without any shop, so the label can only change through the booster
  // screen's own listener.
  IAPManager::getInstance()->giveItem(IAPManager::HintId, 3);
  EXPECT_EQ(text("amountHint"), "3") << "the booster screen's own label";
}

TEST_F(ShopFlowTest, ARowThatCannotPayOutsideAShopLeavesAnotherTopDialogAlone) {
  setBalances(0, 0, 0);
  auto* popup = PopupDialog::dialog();
  ASSERT_NE(popup, nullptr);
  popup->show(zo::ui::Dialog::TopLevel);
  ASSERT_TRUE(untilShown(popup));
  // This row is built on its own and added to no shop, so the dialog on top is not one whose tab
  // it could change.
  HintItem* pack = HintItem::openNode("hint_2.png", 1);
  ASSERT_NE(pack, nullptr);
  pack->onBuyButtonPressed();
  // Inside a shop a refusal turns to the gem tab. Here the popup must stay on top and active, and
  // no hint is given.
  EXPECT_EQ(topDialog(), popup);
  EXPECT_TRUE(popup->isActive());
  EXPECT_EQ(IAPManager::getInstance()->getItemBalance(IAPManager::HintId), 0);
}

TEST(ShopLayoutTest, RowsAreSpacedByTheFourRowGapEvenWhenItIsNegative) {
  // This test uses no fixture, so it needs its own driver, made before the first node and alive
  // until the last.
  engine::testing::Driver driver;
  struct Case {
    float containerWidth;
    float gap;
  };
  // Four rows of 90 take 360, and the rest is shared by five gaps, one before, one after and three
  // between: (400 - 360) / 5 = 8 and (300 - 360) / 5 = -12.
  for (const Case& c : {Case{400, 8}, Case{300, -12}}) {
    auto* container = engine::Node::create();
    container->setContentSize(engine::Size(c.containerWidth, 150));
    std::vector<engine::Node*> rows;
    for (int i = 0; i < 4; ++i) {
      auto* r = engine::Node::create();
      r->setContentSize(engine::Size(90, 140));
      rows.push_back(r);
    }
    container->addChild(engine::Node::create());  // removed by the layout
    ShopDialog::layoutRows(container, rows);
    ASSERT_EQ(container->getChildrenCount(), 4u);
    for (int i = 0; i < 4; ++i) {
      // Rows are placed by their centres. In the wide container they stand at 53, 151, 249 and
      // 347; in the narrow one they overlap at 33, 111, 189 and 267.
      EXPECT_FLOAT_EQ(rows[i]->getPositionX(), 90.0f * i + 45 + c.gap + c.gap * i);
      EXPECT_FLOAT_EQ(rows[i]->getPositionY(), 75.0f);
    }
  }
}

}  // namespace
