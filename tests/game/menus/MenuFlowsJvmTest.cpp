// The menus through the engine's test driver with the real services over the real JVM: the
// analytics service and the reporting screen stack over the host's analytics simulator, the ads
// service over the host's AdMob simulator (the package's test configuration of one network), and
// the platform simulator, which receives the feedback mails. From the main menu: the shop (a pack
// bought with gems, a free hint for a rewarded video), and the feedback mail from the about
// dialog and from the rate dialog's form, whose fields the host keeps apart.

#include "game/support/GameFixture.hpp"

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
constexpr float Frame = 1.0f / 60;

class MenuFlowsJvmTest : public gametest::GameFixture {
 protected:
  void startLibrary() override {
    host.reset();
    engine::Director::getInstance()->startAnimation();
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZO_SOURCE_DIR) + "/tests/game/flows_jvm/assets", true);
  }
  // The services as the start-up sets them up; the ads manager is kept so that its ads can be
  // destroyed when the test ends (the next test's ads take the same tags).
  void provideServices() override {
    auto analytics = std::make_shared<FirebaseAnalyticsManager>();
    screens_ = std::make_shared<StackScreenManager>();
    screenService_ = std::make_shared<AnalyticsScreenManager>(analytics, screens_);
    service_ = std::make_shared<MultiAdsManager>(analytics, [this](std::string configuration) { return keep(std::move(configuration)); });
    auto& locator = zo::core::ServiceLocator::impl_;
    locator.provide<AnalyticsManager>(analytics);
    locator.provide<ScreenManager>(screenService_);
    locator.provide<AdsManager>(service_);
    zo::core::noAwait(analytics->initialize());
    ASSERT_TRUE(runUntil([&] { return analytics->isActive(); }, 2));
    zo::core::noAwait(screenService_->initialize());
    zo::core::noAwait(service_->initialize());
    ASSERT_TRUE(runUntil([&] { return service_->isReady(); }, 5)) << "the package's networks start";
    run(1.5);  // the rewarded ad's first load
  }
  zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> keep(std::string configuration) {
    library_ = co_await MultiAdsManager::makeDefaultManager(std::move(configuration));
    co_return library_;
  }
  void TearDown() override {
    zo::ads::MediationManager::getInstance().endPendingShow(zo::ads::AdResult::Failed);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    run(0.5);
    if (library_) {
      for (const auto& ad : std::initializer_list<std::shared_ptr<zo::ads::IAd>>{
               library_->getBannerAd(), library_->getRectangleAd(), library_->getAppOpenAd(), library_->getInterstitialAd(),
               library_->getRewardedInterstitialAd(), library_->getRewardedAd()}) {
        ad->destroy();
      }
    }
    run(0.2);
    service_.reset();
    library_.reset();
    GameFixture::TearDown();
    EXPECT_EQ(host.violations(), Json::array());
    if (HasFailure()) std::fprintf(stderr, "host transcript:\n%s", host.printable().c_str());
  }

  void run(double seconds) {
    for (double t = 0; t < seconds; t += Frame) {
      host.tick(Frame);
      driver_->step();
    }
  }
  bool runUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += Frame) {
      if (done()) return true;
      host.tick(Frame);
      driver_->step();
    }
    return done();
  }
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
  void tap(const std::string& name, engine::Node* from = nullptr) {
    engine::Node* node = driver_->findByName(name, from);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(driver_->tapNode(node)) << name;
    host.tick(0);
    driver_->step();
  }
  std::vector<Json> events(const std::string& action) const {
    std::vector<Json> found;
    for (const Json& entry : host.sent("FirebaseAnalyticsBridgeLogEvent")) {
      const Json event = Json::parse(entry.value("message", "{}"));
      if (event.value("name", "") == action) found.push_back(event["parameters"]);
    }
    return found;
  }
  // The mails the platform simulator received, as it keeps them.
  std::vector<Json> mails() const {
    std::vector<Json> found;
    for (const Json& entry : host.state("Platform").value("log", Json::array())) {
      if (entry.value("op", "") == "sendMail") found.push_back(entry);
    }
    return found;
  }

  zo::testing::ScriptedHost host;
  std::shared_ptr<MultiAdsManager> service_;
  std::shared_ptr<AnalyticsScreenManager> screenService_;
  std::shared_ptr<zo::services::IAdsManager> library_;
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
