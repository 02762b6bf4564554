/*
 * Counts uses and significant events and asks for the rate dialog, by event, once the conditions
 * allow it. getInstance() loads the saved state and starts the record afresh when the application
 * version has changed. From then on an increment saves the new count and, if prompting is allowed,
 * promptIfDue checks first the thresholds and then the present situation. The thresholds live in
 * memory only and are 0 after init(), so they have to be set again in each run.
 */
#include "managers/AppRateManager.hpp"

#include "managers/PlatformAgent.hpp"

#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/Log.hpp>
#include <engine/UserDefault.hpp>

namespace {

// Lets resetForTesting reach the instance without getInstance(), which could run init().
AppRateManager* instanceStorage = nullptr;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

}  // namespace

AppRateManager* AppRateManager::getInstance() {
  // Static storage duration: the object is never handed to the autorelease pool or released.
  static AppRateManager instance;
  instanceStorage = &instance;
  if (!instance.initialized_) {
    // Set before init() so that a nested getInstance() call returns the instance instead of
    // initialising it a second time.
    instance.initialized_ = true;
    instance.init();
  }
  return &instance;
}

// The dispatcher may already be gone at process exit: the listeners are left as they are.
AppRateManager::~AppRateManager() = default;

// Clears the members only: the stored keys stay, and the next getInstance() reads them back
// through init().
void AppRateManager::resetForTesting() {
  if (instanceStorage == nullptr) return;
  AppRateManager& m = *instanceStorage;
  m.daysUntilPrompt_ = 0.0;
  m.usesUntilPrompt_ = 0;
  m.significantEventsUntilPrompt_ = 0;
  m.daysUntilReminer_ = 0.0;
  m.debug_ = false;
  m.trackingVersion_.clear();
  m.timeOfFirstUse_ = 0.0;
  m.timeOfReminderRequest_ = 0.0;
  m.useCount_ = 0;
  m.significantEventsCount_ = 0;
  m.ratedCurrentVersion_ = false;
  m.declinedToRate_ = false;
  m.significantEvents_.clear();
  m.dialogShowing_ = false;
  m.initialized_ = false;
}

bool AppRateManager::init() {
  daysUntilPrompt_ = 0.0;
  usesUntilPrompt_ = 0;
  significantEventsUntilPrompt_ = 0;
  daysUntilReminer_ = 0.0;
  // While this is on the thresholds are skipped; they count only after setDebug(false).
  debug_ = true;
  dialogShowing_ = false;

  auto* values = store();
  trackingVersion_ = values->getStringForKey(KeyTrackingVersion, "");
  timeOfFirstUse_ = values->getDoubleForKey(KeyTimeOfFirstUse, 0.0);
  timeOfReminderRequest_ = values->getDoubleForKey(KeyTimeOfReminderRequest, 0.0);
  useCount_ = values->getIntegerForKey(KeyUseCount, 0);
  significantEventsCount_ = values->getIntegerForKey(KeySignificantEventsCount, 0);
  declinedToRate_ = values->getBoolForKey(KeyDeclinedToRate, false);
  ratedCurrentVersion_ = values->getBoolForKey(KeyRatedCurrentVersion, false);

  // Compares against the loaded trackingVersion_, so it must follow the reads above; before them
  // it would wipe the record at each start.
  resetIfNewVersion();

  // Both listeners live for the rest of the process.
  dispatcher()->addCustomEventListener(EventDialogShow, [this](engine::EventCustom*) { dialogShowing_ = true; });
  dispatcher()->addCustomEventListener(EventDialogDismissed, [this](engine::EventCustom*) { dialogShowing_ = false; });
  return true;
}

void AppRateManager::setTrackingVersion(std::string version) {
  trackingVersion_ = std::move(version);
  // version has been moved from by now, so the member is what gets stored.
  store()->setStringForKey(KeyTrackingVersion, trackingVersion_);
  store()->flush();
}

// The value must be on the scale of engine::Clock::now(), since ratingConditionHaveBeenMet
// subtracts it from that.
void AppRateManager::setTimeOfFirstUse(double seconds) {
  timeOfFirstUse_ = seconds;
  store()->setDoubleForKey(KeyTimeOfFirstUse, seconds);
  store()->flush();
}

void AppRateManager::setTimeOfReminderRequest(double seconds) {
  timeOfReminderRequest_ = seconds;
  store()->setDoubleForKey(KeyTimeOfReminderRequest, seconds);
  store()->flush();
}

void AppRateManager::setUseCount(int count) {
  useCount_ = count;
  store()->setIntegerForKey(KeyUseCount, count);
  store()->flush();
}

void AppRateManager::setSignificantEventsCount(int count) {
  significantEventsCount_ = count;
  store()->setIntegerForKey(KeySignificantEventsCount, count);
  store()->flush();
}

void AppRateManager::setRatedCurrentVersion(bool rated) {
  ratedCurrentVersion_ = rated;
  store()->setBoolForKey(KeyRatedCurrentVersion, rated);
  store()->flush();
}

// A true holds back promptIfDue until the flag is set to false again, which a version change does.
void AppRateManager::setDeclinedToRate(bool declined) {
  declinedToRate_ = declined;
  store()->setBoolForKey(KeyDeclinedToRate, declined);
  store()->flush();
}

void AppRateManager::resetIfNewVersion() {
  const std::string version = PlatformAgent::getInstance()->getVersionName();
  // This is a plain test for equal text, so going back to an older version also starts a new
  // record.
  if (version == trackingVersion_) return;
  setTrackingVersion(version);
  setTimeOfFirstUse(engine::Clock::now());
  // The run that finds the new version counts as use 1: with usesUntilPrompt_ at 3, two calls of
  // incrementUseCount reach it.
  setUseCount(1);
  setSignificantEventsCount(0);
  setRatedCurrentVersion(false);
  setDeclinedToRate(false);
  setTimeOfReminderRequest(0.0);
}

bool AppRateManager::ratingConditionHaveBeenMet() const {
  if (debug_) return true;
  const double now = engine::Clock::now();
  // All four tests must hold, and equality is enough: 2 days means at least 172800 seconds since
  // the first use. The last test spaces the prompt from a remind-me-later request.
  return now - timeOfFirstUse_ >= daysUntilPrompt_ * SecondsPerDay && useCount_ >= usesUntilPrompt_ &&
         significantEventsCount_ >= significantEventsUntilPrompt_ &&
         now - timeOfReminderRequest_ >= daysUntilReminer_ * SecondsPerDay;
}

// Kept apart from the thresholds, so debug mode does not switch it off: no connection, an earlier
// refusal or rating, or a dialog on screen still blocks the prompt.
bool AppRateManager::ratingAlertIsAppropriate() const {
  return PlatformAgent::getInstance()->isConnected() && !declinedToRate_ && !ratedCurrentVersion_ && !dialogShowing_;
}

void AppRateManager::incrementUseCount(bool prompt) {
  // The count is saved before the check, so this use already counts towards the threshold, and it
  // is saved even when prompt is false.
  setUseCount(useCount_ + 1);
  if (prompt) promptIfDue();
}

void AppRateManager::incrementSignificantEvents(bool prompt) {
  setSignificantEventsCount(significantEventsCount_ + 1);
  if (prompt) promptIfDue();
}

void AppRateManager::promptIfDue() {
  if (!ratingConditionHaveBeenMet()) return;
  if (!ratingAlertIsAppropriate()) return;
  showAppRateDialog();
}

// Checks nothing itself, so a direct caller skips the conditions. dialogShowing_ does not change
// here but when the dialog reports that it is shown.
void AppRateManager::showAppRateDialog() {
  engine::log("### %s", "void AppRateManager::showAppRateDialog()");
  dispatcher()->dispatchCustomEvent(EventShowRateAppDialog);
}

void AppRateManager::addSignificantEventName(const std::string& name) {
  // One listener per name: a second one would count each such event twice.
  if (significantEvents_.count(name) != 0) {
    engine::log("WARNING: Event added already!");
    return;
  }
  significantEvents_[name] =
      dispatcher()->addCustomEventListener(name, [this](engine::EventCustom*) { incrementSignificantEvents(true); });
}

void AppRateManager::removeSignificantEventName(const std::string& name) {
  auto found = significantEvents_.find(name);
  if (found == significantEvents_.end()) {
    engine::log("WARNING: Event not added yet.");
    return;
  }
  // Done before the erase, which drops the pointer needed here. Events counted so far stay
  // counted.
  dispatcher()->removeEventListener(found->second);
  significantEvents_.erase(found);
}

void AppRateManager::clearSignificantEvents() {
  for (auto& [name, listener] : significantEvents_) dispatcher()->removeEventListener(listener);
  // Emptying the map lets the same names be added again and keeps the removed listeners from being
  // removed twice.
  significantEvents_.clear();
}
