// The menus through the engine's test driver with the real services over the real JVM: the
// analytics service and the reporting screen stack over the host's analytics simulator, the ads
// service over the host's AdMob simulator (the package's test configuration of one network), and
// the platform simulator, which receives the feedback mails. From the main menu: the shop (a pack
// bought with gems, a free hint for a rewarded video), and the feedback mail from the about
// dialog and from the rate dialog's form, whose fields the host keeps apart.

#include "game/support/JvmGameFixture.hpp"

#include <support/JvmEnvironment.hpp>
#include <support/ScriptedHost.hpp>

#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "config/GameConfig.hpp"
#include "dialogs/PopupDialog.hpp"
#include "economy/IAPManager.hpp"
#include "menus/AboutDialog.hpp"
#include "menus/AppRateDialog.hpp"
#include "menus/FeedBackDialog.hpp"
#include "menus/MainScene.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/ShopDialog.hpp"

#include <zo/ads/MediationManager.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/services/IAdsManager.hpp>

#include <engine/Director.hpp>
#include <engine/EditBox.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionScene.hpp>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::json;

class MenuFlowsJvmTest : public gametest::JvmGameFixture {
 protected:
  // The top dialog as T once it is fully shown.
  template <class T>
  T* waitFor(double seconds = 3) {
    T* found = nullptr;
    runUntil([&] { return (found = dynamic_cast<T*>(topDialog())) != nullptr && found->isActive(); }, seconds);
    return found;
  }
  void openMainMenu() {
    MainScene::openScene();
    ASSERT_TRUE(runUntil(
        [&] {
          engine::Scene* running = engine::Director::getInstance()->getRunningScene();
          return running && !dynamic_cast<engine::TransitionScene*>(running) && driver_->findByClass<MainScene>();
        },
        3));
    run(0.2);
    // A rate offer of the main menu's own rule is not part of these flows.
    while (auto* rate = dynamic_cast<AppRateDialog*>(topDialog())) {
      rate->hide();
      run(0.5);
    }
  }
  // The mails the platform simulator received, as it keeps them.
  std::vector<Json> mails() const {
    std::vector<Json> found;
    for (const Json& entry : host.state("Platform").value("log", Json::array())) {
      if (entry.value("op", "") == "sendMail") found.push_back(entry);
    }
    return found;
  }
};

TEST_F(MenuFlowsJvmTest, TheShopSellsAPackForGemsAndGivesAHintForARewardedVideo) {
  setBalances(200, 0, 0);
  openMainMenu();
  tap("btnShop");
  ShopDialog* shop = waitFor<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(screenStack().back(), "shop_gem_dialog");
  tap("hintTabHide");
  EXPECT_EQ(screenStack().back(), "shop_hint_dialog");

  engine::Node* rows = driver_->findByName("containerHint", shop);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->getChildrenCount(), 4u);
  tap("buyButton", rows->getChildren().at(1));
  EXPECT_EQ(balance(IAPManager::HintId), 10);
  EXPECT_EQ(balance(IAPManager::GemId), 50);
  ASSERT_FALSE(events("track_iap").empty());
  EXPECT_EQ(events("track_iap").back()["iap_name"], "hint-pack-10-item-id");
  EXPECT_EQ(events("track_iap").back()["value"], "150");
  auto* thanks = waitFor<PopupDialog>();
  ASSERT_NE(thanks, nullptr) << "the thank-you for the gems";
  tap("okButton", thanks);
  run(0.5);

  host.configure("AdMob", {{"show", "reward"}});
  tap("buyButton", rows->getChildren().at(0));
  ASSERT_TRUE(runUntil([&] { return balance(IAPManager::HintId) == 11; }, 4)) << "a hint for the video";
  EXPECT_EQ(host.sent("AdMobRewardedAd_show_R1").size(), 1u);
  EXPECT_EQ(events("track_reward").back()["reward_name"], "hint_pack_1_item_id");
  EXPECT_EQ(events("track_watch").back()["result"], "watch_done");
  EXPECT_EQ(events("track_watch").back()["category"], "shop_hint_dialog");
  run(0.5);
  ASSERT_EQ(topDialog(), shop);
  tap("btnClose", shop);
  run(0.5);
  EXPECT_EQ(screenStack().back(), "home_scene");
}

TEST_F(MenuFlowsJvmTest, FeedbackReachesTheHostAsSeparateFieldsAndNeverTheLog) {
  openMainMenu();
  tap("btnSetting");
  ASSERT_NE(waitFor<SettingDialog>(), nullptr);
  tap("btnAbout");
  AboutDialog* about = waitFor<AboutDialog>();
  ASSERT_NE(about, nullptr);
  tap("btnFeedback", about);
  ASSERT_EQ(mails().size(), 1u);
  const Json greeting = mails().back();
  EXPECT_EQ(greeting["recipient"], config::GameConfig::feedbackMail());
  EXPECT_EQ(greeting["subject"], "PairoClassic");
  EXPECT_EQ(greeting["body"], "Hello Ravelight, ");
  EXPECT_EQ(greeting["keys"], 3);
  tap("btnOk", about);
  SettingDialog* settings = waitFor<SettingDialog>();
  ASSERT_NE(settings, nullptr) << "a fresh settings dialog after about";
  tap("btnClose", settings);
  run(0.5);

  AppRateDialog* rate = AppRateDialog::openNode();
  ASSERT_NE(rate, nullptr);
  rate->show(zo::ui::Dialog::TopLevel);
  ASSERT_EQ(waitFor<AppRateDialog>(), rate);
  tap("btnStar2", rate);
  tap("btnRate", rate);
  FeedBackDialog* form = waitFor<FeedBackDialog>();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->getEditBox(), nullptr);
  // Quotes, a line break and an ampersand reach the host as text, not as syntax.
  const std::string typed = "Zq7 \"slow\" levels\n& more";
  driver_->editBegin(form->getEditBox());
  driver_->editType(form->getEditBox(), typed);
  driver_->editReturn(form->getEditBox());
  tap("sendButton", form);
  ASSERT_EQ(mails().size(), 2u);
  EXPECT_EQ(mails().back()["body"], "Hello Ravelight, \n" + typed);
  EXPECT_EQ(mails().back()["recipient"], config::GameConfig::feedbackMail());
  EXPECT_EQ(mails().back()["keys"], 3);
  EXPECT_EQ(engine::LogCapture::count("Zq7"), 0u);
  EXPECT_EQ(events("track_rating").back()["result"], "below_five_star");
  tap("okButton", form);
  run(0.5);
  EXPECT_EQ(topDialog(), nullptr);
}

}  // namespace
