/*
 * Checks when the rating manager announces its prompt, and which counters and flags it keeps
 * across restarts and version changes. A fixed clock, a scripted version name and scripted
 * connection answers replace the outside world. Significant events reach the manager through the
 * engine's event dispatcher, and its announcement comes back the same way, where the fixture
 * counts it. The manager reads its stored state and the version when it is created, so a test
 * arranges those before the first getInstance call.
 */
#include "game/services/ServicesFixture.hpp"

#include "managers/AppRateManager.hpp"
#include "managers/PlatformAgent.hpp"

#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/LogCapture.hpp>
#include <engine/UserDefault.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kDay = 86400.0;
// The quarter second is exact in binary and would be lost if the time were stored in whole
// seconds.
constexpr double kStart = 1700000000.25;

class AppRateManagerTest : public servicestest::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    engine::Clock::setTime(kStart);
    // Brings the in-memory defaults in line with the file before the manager is created from them.
    engine::UserDefault::getInstance()->reload();
    AppRateManager::resetForTesting();
    host().replyAlways("Platform_getVersionName", "1.0.0");
    PlatformAgent::getInstance()->resetForTesting();
    // The reset agent has a connection test waiting at the host. It counts as offline until that
    // is answered, so this puts every test online by default.
    answerConnectionTests("true");
    dispatcher()->addCustomEventListener(AppRateManager::EventShowRateAppDialog,
                                         [this](engine::EventCustom*) { ++prompts; });
  }
  void TearDown() override {
    answerConnectionTests("false");  // no test left waiting on a host that goes away
    AppRateManager::resetForTesting();
    // The fixed time is global and would otherwise carry over into later tests.
    engine::Clock::useSystemClock();
    ServicesFixture::TearDown();
  }

  void answerConnectionTests(const std::string& answer) {
    for (const auto& tag : host().pending("Platform_testConnection")) host().answer(tag, answer);
  }

  static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

  // What the play screen does at every creation.
  static AppRateManager* playScreenSetUp() {
    // On a fresh install, creating the manager already counts one use. The increment below makes
    // it two.
    auto* m = AppRateManager::getInstance();
    m->setDaysUntilPrompt(2.0);
    m->setDaysUntilReminer(2.0);
    m->setSignificantEventsUntilPrompt(10);
    m->setUsesUntilPrompt(3);
    m->addSignificantEventName(AppRateManager::EventSignificant);
    // With false the use is counted but no prompt is tried.
    m->incrementUseCount(false);
    m->setDebug(false);
    return m;
  }

  // Number of announcements received, raised by the listener added in SetUp.
  int prompts = 0;
};

TEST_F(AppRateManagerTest, AFreshInstallStoresTheVersionAndCountsTheFirstPlayScreen) {
  playScreenSetUp();
  auto* store = engine::UserDefault::getInstance();
  store->reload();  // what reached the file
  EXPECT_EQ(store->getStringForKey(AppRateManager::KeyTrackingVersion), "1.0.0");
  EXPECT_DOUBLE_EQ(store->getDoubleForKey(AppRateManager::KeyTimeOfFirstUse), kStart);
  // One use from creating the manager and one from the play screen.
  EXPECT_EQ(store->getIntegerForKey(AppRateManager::KeyUseCount), 2);
  EXPECT_EQ(store->getIntegerForKey(AppRateManager::KeySignificantEventsCount), 0);
  // The fallback is the opposite of the expected value, so a key that was never written would fail
  // the check. The -1 for the reminder time works the same way.
  EXPECT_FALSE(store->getBoolForKey(AppRateManager::KeyDeclinedToRate, true));
  EXPECT_FALSE(store->getBoolForKey(AppRateManager::KeyRatedCurrentVersion, true));
  EXPECT_DOUBLE_EQ(store->getDoubleForKey(AppRateManager::KeyTimeOfReminderRequest, -1), 0.0);
  EXPECT_EQ(prompts, 0);
}

TEST_F(AppRateManagerTest, AStoredStateSurvivesARestartAndANewVersionStartsOver) {
  auto* m = playScreenSetUp();
  m->setDeclinedToRate(true);
  m->setRatedCurrentVersion(true);
  m->setTimeOfReminderRequest(kStart + 5);
  for (int i = 0; i < 4; ++i) dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);

  // A restart with the same version keeps everything.
  dispatcher()->removeAllEventListeners();
  engine::UserDefault::getInstance()->reload();
  AppRateManager::resetForTesting();
  // Ten days later, so the first-use time checked below can equal the start only if it was
  // restored and not taken anew.
  engine::Clock::setTime(kStart + 10 * kDay);
  m = AppRateManager::getInstance();
  EXPECT_EQ(m->getUseCount(), 2);
  EXPECT_EQ(m->getSignificantEventsCount(), 4);
  EXPECT_TRUE(m->getDeclinedToRate());
  EXPECT_TRUE(m->getRatedCurrentVersion());
  EXPECT_DOUBLE_EQ(m->getTimeOfReminderRequest(), kStart + 5);
  EXPECT_DOUBLE_EQ(m->getTimeOfFirstUse(), kStart);

  // A version update resets even a declined and rated state.
  AppRateManager::resetForTesting();
  // Has to change before the manager is created, because the stored version is compared then.
  host().replyAlways("Platform_getVersionName", "1.1.0");
  m = AppRateManager::getInstance();
  EXPECT_EQ(m->getTrackingVersion(), "1.1.0");
  // Only the creation counts here, since the play screen's set-up is not run again.
  EXPECT_EQ(m->getUseCount(), 1);
  EXPECT_EQ(m->getSignificantEventsCount(), 0);
  EXPECT_FALSE(m->getDeclinedToRate());
  EXPECT_FALSE(m->getRatedCurrentVersion());
  EXPECT_DOUBLE_EQ(m->getTimeOfReminderRequest(), 0.0);
  // The waiting period begins again at the moment of the update, ten days after the first start.
  EXPECT_DOUBLE_EQ(m->getTimeOfFirstUse(), kStart + 10 * kDay);
}

TEST_F(AppRateManagerTest, AnEmptyVersionNameIsNoNewVersion) {
  // Replaces the fixture's version before the manager exists. Without a name nothing is
  // initialised: no first-use time, no counted use and no stored version.
  host().replyAlways("Platform_getVersionName", "");
  auto* m = AppRateManager::getInstance();
  EXPECT_DOUBLE_EQ(m->getTimeOfFirstUse(), 0.0);
  EXPECT_EQ(m->getUseCount(), 0);
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey(AppRateManager::KeyTrackingVersion));
}

TEST_F(AppRateManagerTest, TheTenthSignificantEventAnnouncesAndEveryLaterOneAgain) {
  playScreenSetUp();
  // Also brings the uses to the required three: one at creation and one for each play screen.
  playScreenSetUp();  // a second play screen: the event stays registered once
  EXPECT_EQ(engine::LogCapture::count("WARNING: Event added already!"), 1u);
  // Exactly the two days asked for, so the comparison must include the limit itself.
  engine::Clock::setTime(kStart + 2 * kDay);  // equality passes
  // Nine events stay one below the limit of ten, with days and uses already met.
  for (int i = 0; i < 9; ++i) dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
  EXPECT_EQ(AppRateManager::getInstance()->getSignificantEventsCount(), 9);
  EXPECT_EQ(prompts, 0);
  dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(engine::LogCapture::count("### void AppRateManager::showAppRateDialog()"), 1u);
  dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
  EXPECT_EQ(prompts, 2);
  // Counting uses without prompting never announces.
  AppRateManager::getInstance()->incrementUseCount(false);
  EXPECT_EQ(prompts, 2);
}

// Each row: what blocks (or allows) a prompt that the counts alone would allow.
struct Gate {
  const char* name;
  double secondsSinceStart;
  bool connected;
  bool declined;
  bool rated;
  bool dialogShowing;
  double reminderAt;  // seconds since the start; < 0 for never
  bool debug;
  int expectedPrompts;
};

class AppRateGateTest : public AppRateManagerTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(AppRateGateTest, APromptNeedsEveryCondition) {
  const Gate& gate = GetParam();
  // Starts a new connection test that is left unanswered. TearDown answers it later.
  if (!gate.connected) PlatformAgent::getInstance()->resetForTesting();  // no answer yet: offline
  auto* m = playScreenSetUp();
  m->setDebug(gate.debug);
  if (gate.declined) m->setDeclinedToRate(true);
  if (gate.rated) m->setRatedCurrentVersion(true);
  // Zero is a real reminder, made at the start; only a negative value leaves the time unset.
  if (gate.reminderAt >= 0) m->setTimeOfReminderRequest(kStart + gate.reminderAt);
  // The manager learns from this event that a dialog is up, and holds back until the dismissal
  // event.
  if (gate.dialogShowing) dispatcher()->dispatchCustomEvent(AppRateManager::EventDialogShow);
  engine::Clock::setTime(kStart + gate.secondsSinceStart);
  m->setUseCount(3);
  // The event sent below makes ten, just enough. In debug it makes one, so a prompt there shows
  // that the limit was skipped.
  m->setSignificantEventsCount(gate.debug ? 0 : 9);
  dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
  EXPECT_EQ(prompts, gate.expectedPrompts) << gate.name;
  // Repeats the event after the dismissal with all else unchanged, which pins the earlier silence
  // on the dialog alone.
  if (gate.dialogShowing) {
    dispatcher()->dispatchCustomEvent(AppRateManager::EventDialogDismissed);
    dispatcher()->dispatchCustomEvent(AppRateManager::EventSignificant);
    EXPECT_EQ(prompts, 1) << "after the dialog was dismissed";
  }
}

// The reminder rows share a reminder at day 1.5 and a wait of two days. At day 3 only 1.5 days
// have passed and the prompt is held back; at day 3.5 it is exactly two and the prompt comes.
INSTANTIATE_TEST_SUITE_P(
    Gates, AppRateGateTest,
    ::testing::Values(Gate{"all met", 2 * kDay, true, false, false, false, -1, false, 1},
                      Gate{"too early", 2 * kDay - 1, true, false, false, false, -1, false, 0},
                      Gate{"offline", 3 * kDay, false, false, false, false, -1, false, 0},
                      Gate{"declined", 3 * kDay, true, true, false, false, -1, false, 0},
                      Gate{"rated", 3 * kDay, true, false, true, false, -1, false, 0},
                      Gate{"dialog on screen", 3 * kDay, true, false, false, true, -1, false, 0},
                      Gate{"reminded lately", 3 * kDay, true, false, false, false, 1.5 * kDay, false, 0},
                      Gate{"reminded two days ago", 3.5 * kDay, true, false, false, false, 1.5 * kDay, false, 1},
                      Gate{"debug skips the thresholds", 0, true, false, false, false, 0, true, 1},
                      Gate{"debug keeps the answer flags", 0, true, true, false, false, -1, true, 0}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "too early"
      // becomes "too_early". The names must also stay distinct after the replacement.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(AppRateManagerTest, SignificantEventNamesAreRemovedOnceAndCleared) {
  auto* m = AppRateManager::getInstance();
  m->addSignificantEventName("a");
  m->addSignificantEventName("b");
  m->removeSignificantEventName("a");
  // The second removal finds nothing and leaves just a warning.
  m->removeSignificantEventName("a");
  EXPECT_EQ(engine::LogCapture::count("WARNING: Event not added yet."), 1u);
  dispatcher()->dispatchCustomEvent("a");
  dispatcher()->dispatchCustomEvent("b");
  // Only "b" was counted, as "a" no longer has a listener.
  EXPECT_EQ(m->getSignificantEventsCount(), 1);
  m->clearSignificantEvents();
  // After clearing, an event that used to count leaves the number unchanged.
  dispatcher()->dispatchCustomEvent("b");
  EXPECT_EQ(m->getSignificantEventsCount(), 1);
}

}  // namespace
