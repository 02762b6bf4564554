#pragma once

#include <zo/core/IMessageBridge.hpp>
#include <zo/core/InstallReferrer.hpp>
#include <zo/core/SafeInset.hpp>
#include <zo/core/Task.hpp>
#include <zo/core/TrackingAuthorizationStatus.hpp>

#include <string>
#include <utility>

namespace zo::core {

/// Questions about the device and the application, and a few host actions, each one message
/// under "Platform_" + the operation's name. Synchronous operations block for the host call;
/// asynchronous ones send nothing until their task is awaited.
class Platform {
 public:
  static void initialize(IMessageBridge& bridge);

  static bool isApplicationInstalled(const std::string& applicationId);
  static bool openApplication(const std::string& applicationId);
  static std::string getApplicationId();
  static std::string getApplicationName();
  static std::string getVersionName();
  static std::string getVersionCode();
  static bool isInstantApp();
  static bool isTablet();
  /// The reply read as a float; a reply that is not a number throws std::invalid_argument.
  static float getDensity();
  /// (width, height) from a JSON reply; a bad reply throws the JSON library's error.
  static std::pair<int, int> getViewSize();
  static std::pair<int, int> getScreenSize();
  static Task<std::string> getDeviceId();
  static SafeInset getSafeInset();
  static bool sendMail(const std::string& recipient, const std::string& subject, const std::string& body);
  /// The host tests the connection within `timeOut` seconds.
  static Task<bool> testConnection(const std::string& hostName, float timeOut);
  /// Sends nothing; yields 4 at once.
  static Task<TrackingAuthorizationStatus> requestTrackingAuthorization();
  static void showInstallPrompt(const std::string& url, const std::string& referrer);
  static Task<InstallReferrer> getInstallReferrer();

 private:
  static IMessageBridge& bridge();

  static IMessageBridge* bridge_;
};

}  // namespace zo::core
