/*
 * Turns questions about the device and application into bridge messages and converts the text
 * replies. Synchronous methods call the bridge stored by initialize and convert the reply on the
 * spot. Asynchronous ones that need the host fetch the bridge first, then pass it to a coroutine
 * in the unnamed namespace that awaits callAsync. Sizes and insets arrive as JSON and go through
 * readPixels, which keeps out-of-range numbers from reaching an int.
 */
#include <zo/core/Platform.hpp>

#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

#include <engine/Log.hpp>

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace zo::core {
namespace {

// Unscoped with a std::size_t base, so an operation converts to an index without a cast. Count
// must stay last: it equals the number of operations, 18, and has no entry in kTags.
enum Operation : std::size_t {
  IsApplicationInstalled,
  OpenApplication,
  GetApplicationId,
  GetApplicationName,
  GetVersionName,
  GetVersionCode,
  IsInstantApp,
  IsTablet,
  GetDensity,
  GetViewSize,
  GetScreenSize,
  GetDeviceId,
  GetSafeInset,
  SendMail,
  TestConnection,
  RequestTrackingAuthorization,
  ShowInstallPrompt,
  GetInstallReferrer,
  Count,
};

// Every tag is "Platform_" followed by the operation's name.
const TagTable<Operation> kTags{
    "Platform_",
    {
        {IsApplicationInstalled, "isApplicationInstalled"},
        {OpenApplication, "openApplication"},
        {GetApplicationId, "getApplicationId"},
        {GetApplicationName, "getApplicationName"},
        {GetVersionName, "getVersionName"},
        {GetVersionCode, "getVersionCode"},
        {IsInstantApp, "isInstantApp"},
        {IsTablet, "isTablet"},
        {GetDensity, "getDensity"},
        {GetViewSize, "getViewSize"},
        {GetScreenSize, "getScreenSize"},
        {GetDeviceId, "getDeviceId"},
        {GetSafeInset, "getSafeInset"},
        {SendMail, "sendMail"},
        {TestConnection, "testConnection"},
        {RequestTrackingAuthorization, "requestTrackingAuthorization"},
        {ShowInstallPrompt, "showInstallPrompt"},
        {GetInstallReferrer, "getInstallReferrer"},
    },
};

const std::string& tag(Operation operation) { return kTags[operation]; }

// A whole number of pixels from a host reply. A number that is not whole or does not fit an int
// is refused like any malformed reply (converting it would be undefined behaviour).
int readPixels(const nlohmann::json& json, const char* key) {
  // A missing key throws the JSON library's out_of_range here, so an incomplete reply never yields
  // a default size.
  const auto& value = json.at(key);
  if (!value.is_number()) return value.get<int>();  // throws the JSON library's type error
  if (value.is_number_unsigned()) {
    // Compared in 64 bits before narrowing, so 4294967296 is refused instead of wrapping to 0.
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) return value.get<int>();
  } else if (value.is_number_integer()) {
    // The JSON parser stores non-negative integers as unsigned, so a parsed reply reaches this
    // branch with negative numbers.
    const auto number = value.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
  } else {
    const auto number = value.get<double>();
    // The cast drops the fraction, so the open bounds lie one beyond the int range: 2147483647.5
    // becomes 2147483647, while 2147483648.0 is refused.
    if (std::isfinite(number) && number > INT_MIN - 1.0 && number < INT_MAX + 1.0) return static_cast<int>(number);
  }
  // Numbers that fail their range test fall through to here. Throwing the library's own type lets
  // a caller catch nlohmann::json::exception for this and for parse errors alike.
  throw nlohmann::json::out_of_range::create(406, std::string(key) + " is not a number of pixels", &value);
}

// {"width":1080,"height":2400} gives (1080, 2400). An empty reply is not valid JSON, so parse
// throws.
std::pair<int, int> readSize(const std::string& reply) {
  const auto json = nlohmann::json::parse(reply);
  return {readPixels(json, "width"), readPixels(json, "height")};
}

Task<std::string> deviceId(IMessageBridge& bridge) { co_return co_await bridge.callAsync(tag(GetDeviceId), ""); }

// The host name is taken by value because the body runs only once the task is awaited, when the
// caller's string may be gone. The bridge is held by reference and must outlive the task.
Task<bool> connection(IMessageBridge& bridge, std::string hostName, float timeOut) {
  // Widening the float to double shows in the text: 2.5f is written as 2.5, but 0.1f as
  // 0.10000000149011612.
  const std::string message =
      nlohmann::json{{"host_name", hostName}, {"time_out", static_cast<double>(timeOut)}}.dump();
  co_return toBool(co_await bridge.callAsync(tag(TestConnection), message));
}

Task<InstallReferrer> installReferrer(IMessageBridge& bridge) {
  InstallReferrer referrer;
  referrer.raw = co_await bridge.callAsync(tag(GetInstallReferrer), "");
  std::map<std::string, std::string> values;
  for (const auto& piece : split(referrer.raw, "&")) {
    const auto parts = split(piece, "=");
    // A piece without a value part is skipped, and a repeated key keeps its last value:
    // "utm_source=a&utm_source=b" yields "b".
    if (parts.size() >= 2) values[parts[0]] = parts[1];
  }
  // Looks up with find, so a key absent from the referrer gives an empty string, and the raw text
  // stays available in `raw`.
  const auto value = [&values](const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  };
  referrer.utm_source = value("utm_source");
  referrer.utm_medium = value("utm_medium");
  referrer.utm_term = value("utm_term");
  referrer.utm_content = value("utm_content");
  referrer.utm_campaign = value("utm_campaign");
  co_return referrer;
}

Task<TrackingAuthorizationStatus> trackingAuthorization() { co_return TrackingAuthorizationStatus::NotSupported; }

}  // namespace

// Not owned: the bridge given to initialize must outlive every later call.
IMessageBridge* Platform::bridge_ = nullptr;

void Platform::initialize(IMessageBridge& bridge) { bridge_ = &bridge; }

IMessageBridge& Platform::bridge() {
  if (!bridge_) {
    // The throw below still stops the caller when the assertion does not end the process, so a
    // null pointer is never dereferenced.
    ENGINE_ASSERT(bridge_, "Platform::initialize runs at library start-up");
    throw std::logic_error("zo::core::Platform used before the library started");
  }
  return *bridge_;
}

bool Platform::isApplicationInstalled(const std::string& applicationId) {
  return toBool(bridge().call(tag(IsApplicationInstalled), applicationId));
}

bool Platform::openApplication(const std::string& applicationId) {
  return toBool(bridge().call(tag(OpenApplication), applicationId));
}

std::string Platform::getApplicationId() { return bridge().call(tag(GetApplicationId), ""); }

std::string Platform::getApplicationName() { return bridge().call(tag(GetApplicationName), ""); }

std::string Platform::getVersionName() { return bridge().call(tag(GetVersionName), ""); }

std::string Platform::getVersionCode() { return bridge().call(tag(GetVersionCode), ""); }

bool Platform::isInstantApp() { return toBool(bridge().call(tag(IsInstantApp), "")); }

bool Platform::isTablet() { return toBool(bridge().call(tag(IsTablet), "")); }

// std::stof reads the leading number and ignores what follows, so "2.75x" gives 2.75. A value
// beyond float's range throws std::out_of_range.
float Platform::getDensity() { return std::stof(bridge().call(tag(GetDensity), "")); }

std::pair<int, int> Platform::getViewSize() { return readSize(bridge().call(tag(GetViewSize), "")); }

std::pair<int, int> Platform::getScreenSize() { return readSize(bridge().call(tag(GetScreenSize), "")); }

// Not itself a coroutine: bridge() runs at the call, so a missing initialize throws here and not
// at the later await.
Task<std::string> Platform::getDeviceId() { return deviceId(bridge()); }

SafeInset Platform::getSafeInset() {
  const auto json = nlohmann::json::parse(bridge().call(tag(GetSafeInset), ""));
  // The values are passed by position, so this order has to match SafeInset's own: left, right,
  // top, bottom.
  return SafeInset{readPixels(json, "left"), readPixels(json, "right"), readPixels(json, "top"),
                   readPixels(json, "bottom")};
}

bool Platform::sendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
  // dump throws on text that is not valid UTF-8, before anything is sent.
  const std::string message = nlohmann::json{{"body", body}, {"recipient", recipient}, {"subject", subject}}.dump();
  return toBool(bridge().call(tag(SendMail), message));
}

Task<bool> Platform::testConnection(const std::string& hostName, float timeOut) {
  return connection(bridge(), hostName, timeOut);
}

// Needs no bridge, so unlike the other operations it works before initialize.
Task<TrackingAuthorizationStatus> Platform::requestTrackingAuthorization() { return trackingAuthorization(); }

void Platform::showInstallPrompt(const std::string& url, const std::string& referrer) {
  bridge().call(tag(ShowInstallPrompt), nlohmann::json{{"referrer", referrer}, {"url", url}}.dump());
}

Task<InstallReferrer> Platform::getInstallReferrer() { return installReferrer(bridge()); }

}  // namespace zo::core
