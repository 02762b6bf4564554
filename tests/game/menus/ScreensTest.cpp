// The loading and main screens through the engine's test driver: the loading screen's picture and
// its way on after 3 s, the main screen's buttons, its screen name and its rate rule.

#include "game/menus/MenuFixture.hpp"

#include "data/GameData.hpp"
#include "managers/GameSettings.hpp"
#include "menus/AppRateDialog.hpp"
#include "menus/LoadingScene.hpp"
#include "menus/MainScene.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/ShopDialog.hpp"

#include <zo/core/DataInfo.hpp>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>

#include <cxxabi.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace {

using menustest::MenuFixture;

// Gives the class name of the running scene's first child, or an empty string when no scene runs
// or the scene has no children. The tests compare it with plain names such as "MainScene", so a
// class inside a namespace would need its qualifier in the expected text.
std::string screenClass() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return "";
  engine::Node* root = scene->getChildren().front();
  int status = 0;
  // The demangler hands back memory from malloc, so the pointer must release it with std::free and
  // not delete. It gives null on failure, which the return below turns into an empty string.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*root).name(), nullptr, nullptr, &status),
                                              std::free);
  return name ? name.get() : "";
}

class ScreensTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The main screen remembers an offer beyond the life of one scene. Without this reset a test's
    // result would depend on which tests ran before it.
    MainScene::resetOfferedForTesting();
  }
};

TEST_F(ScreensTest, TheLoadingScreenCoversTheWindowAndMovesOnAfterThreeSeconds) {
  struct Case {
    int launches;
    const char* next;
  };
  // The first launch goes straight into play; the second goes to the main screen.
  for (const Case& c : {Case{1, "GameScene"}, Case{2, "MainScene"}}) {
    SCOPED_TRACE(c.next);
    zo::set<LaunchCount>(c.launches);
    driver_->setFrameSize(1138, 640);  // a window of 569 x 320 points
    int started = 0;
    // The listener holds a reference to the loop's local counter, so it is removed at the end of
    // the round, before that counter goes away.
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        LoadingScene::EventAppStarted, [&](engine::EventCustom*) { ++started; });
    LoadingScene::openScene();
    driver_->step();
    ASSERT_EQ(screenClass(), "LoadingScene");
    EXPECT_EQ(started, 1);
    engine::Node* picture = driver_->findByTag(LoadingScene::PictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 284.5f);
    const engine::Size size = picture->getContentSize();
    ASSERT_GT(size.width, 0);
    EXPECT_FLOAT_EQ(picture->getScale(), std::max(569.0f / size.width, 320.0f / size.height))
        << "the larger ratio: one axis is cropped";
    EXPECT_GT(picture->getScale() * size.height, 320.0f) << "the wide window crops the picture's height";
    driver_->stepFor(2.9f);
    EXPECT_EQ(screenClass(), "LoadingScene");
    // This makes 3.9 s in all, past the 3 s mark with time to spare for the change of scene.
    driver_->stepFor(1.0f);
    EXPECT_EQ(screenClass(), c.next);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    driver_->setFrameSize(960, 640);
  }
}

TEST_F(ScreensTest, TheMainScreenOffersTheRateDialogOnLaunchesTwoToFourAtMostThreeTimes) {
  struct Case {
    int launches;
    int prompts;
    bool disabled;
    bool offered;
  };
  // Launches 1 and 5 lie just outside the range, 2 and 4 are its ends. Two earlier prompts still
  // leave room for the third, three do not, and the disabled flag wins over a launch that would
  // qualify.
  for (const Case& c : {Case{1, 0, false, false}, Case{2, 0, false, true}, Case{4, 2, false, true},
                        Case{5, 0, false, false}, Case{3, 3, false, false}, Case{3, 0, true, false}}) {
    SCOPED_TRACE("launch " + std::to_string(c.launches) + ", prompts " + std::to_string(c.prompts));
    MainScene::resetOfferedForTesting();
    zo::set<LaunchCount>(c.launches);
    zo::set<RatePromptCount>(c.prompts);
    zo::set<RatePromptDisabled>(c.disabled);
    MainScene::openScene();
    ASSERT_TRUE(driver_->stepUntil([] { return screenClass() == "MainScene"; }));  // the cross-fade's end
    EXPECT_EQ(topDialog(), nullptr) << "never inside the transition's end";
    driver_->stepFor(0.6f);
    EXPECT_EQ(dynamic_cast<AppRateDialog*>(topDialog()) != nullptr, c.offered);
    // The stored count rises only with an offer: launch 4 takes it from 2 to 3, launch 5 leaves it
    // at 0.
    EXPECT_EQ(zo::get<RatePromptCount>(), c.prompts + (c.offered ? 1 : 0));
    // The offer has to be gone before the second visit, or the null check there would find this
    // one.
    if (topDialog()) {
      topDialog()->hide();
      settle();
    }
    // A second visit in the same run: no offer.
    MainScene::openScene();
    driver_->stepFor(1.2f);
    EXPECT_EQ(topDialog(), nullptr);
  }
}

TEST_F(ScreensTest, TheMainScreenShowsTheBestScoreAndOpensTheShopAndTheSettings) {
  // Launch 7 is outside the offer's range, so no rate dialog covers the buttons tapped below.
  zo::set<LaunchCount>(7);
  GameData::getInstance()->setHighScore(4200);
  MainScene::openScene();
  settle();
  EXPECT_EQ(screenClass(), "MainScene");
  auto* score = dynamic_cast<engine::Text*>(driver_->findByName("lblScore"));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->getString(), "4200");
  EXPECT_EQ(screenStack().back(), "home_scene");

  ASSERT_TRUE(driver_->tapNode("btnShop"));
  settle();
  EXPECT_NE(dynamic_cast<ShopDialog*>(topDialog()), nullptr);
  EXPECT_EQ(screenStack().back(), "shop_gem_dialog");
  topDialog()->hide();
  settle();

  ASSERT_TRUE(driver_->tapNode("btnSetting"));
  // Checked before the dialog has settled: the tap itself is tracked, not the finished opening.
  EXPECT_EQ(analytics_->actions().back(), "track_tap setting_button");
  settle();
  EXPECT_NE(dynamic_cast<SettingDialog*>(topDialog()), nullptr);
  topDialog()->hide();
  settle();
  EXPECT_TRUE(effects().empty()) << "the main screen's buttons are silent";
}

}  // namespace
