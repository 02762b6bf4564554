#pragma once

/// The game's three long-lived services: built, registered in the service locator and then
/// initialised one after another, without holding up the start-up.
class ServiceUtils {
 public:
  /// Builds the analytics service, the screen stack (reporting to analytics) and the ads service,
  /// registers them as AnalyticsManager, ScreenManager and AdsManager, and returns; a detached
  /// task then initialises analytics, the screens and the ads in that order, each after the
  /// previous one has completed.
  static void initializeServices();
};
