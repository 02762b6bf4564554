/*
 * Turns each call of the Adjust plugin into one message to the host, tagged from the table and
 * sent over the bridge inherited from the plugin base. Nothing is kept between calls: settings,
 * switch and tokens go straight out, and identifiers are asked for anew each time.
 */
#include <zo/adjust/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::adjust {
namespace {

enum Verb : std::size_t {
  Initialize,
  SetEnabled,
  GetAdvertisingIdentifier,
  GetDeviceIdentifier,
  SetPushToken,
  TrackEvent,
  Count
};
const core::TagTable<Verb> kTags{
    "AdjustBridge",
    {
        {Initialize, "Initialize"},
        {SetEnabled, "SetEnabled"},
        {GetAdvertisingIdentifier, "GetAdvertisingIdentifier"},
        {GetDeviceIdentifier, "GetDeviceIdentifier"},
        {SetPushToken, "SetPushToken"},
        {TrackEvent, "TrackEvent"},
    },
};

}  // namespace

// The four settings travel in one JSON object; `appToken` goes under the key "token", not under
// its field name.
void Bridge::initialize(const Config& config) {
  bridge::sendJson(bridge_, kTags[Initialize],
                   {{"token", config.appToken},
                    {"environment", config.environment},
                    {"logLevel", config.logLevel},
                    {"eventBufferingEnabled", config.eventBufferingEnabled}});
}

void Bridge::setEnabled(bool enabled) { bridge::sendVoid(bridge_, kTags[SetEnabled], bridge::toText(enabled)); }

// The answer comes through the task, whereas the device identifier below is the direct result of a
// synchronous call.
core::Task<std::string> Bridge::getAdvertisingIdentifier() const {
  return bridge::asyncText(bridge_, kTags[GetAdvertisingIdentifier], "");
}

std::string Bridge::getDeviceIdentifier() const { return bridge::sendText(bridge_, kTags[GetDeviceIdentifier], ""); }

void Bridge::setPushToken(const std::string& token) { bridge::sendVoid(bridge_, kTags[SetPushToken], token); }

void Bridge::trackEvent(const std::string& eventToken) { bridge::sendVoid(bridge_, kTags[TrackEvent], eventToken); }

}  // namespace zo::adjust
