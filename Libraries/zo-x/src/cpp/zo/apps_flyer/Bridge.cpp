/*
 * Turns each plugin call into one synchronous host message. Calls with several values send a JSON
 * object, switches send "true" or "false", and the rest send an empty text. The class keeps no
 * state of its own.
 */
#include <zo/apps_flyer/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::apps_flyer {
namespace {

// Each verb but Count needs a row in the table below.
enum Verb : std::size_t { Initialize, StartTracking, GetDeviceId, SetDebugEnabled, SetStopTracking, TrackEvent, Count };
const core::TagTable<Verb> kTags{
    "AppsFlyerBridge",
    {
        {Initialize, "Initialize"},
        {StartTracking, "StartTracking"},
        {GetDeviceId, "GetDeviceId"},
        {SetDebugEnabled, "SetDebugEnabled"},
        {SetStopTracking, "SetStopTracking"},
        {TrackEvent, "TrackEvent"},
    },
};

}  // namespace

void Bridge::initialize(const std::string& devKey, const std::string& iosAppId) {
  bridge::sendJson(bridge_, kTags[Initialize], {{"devKey", devKey}, {"iosAppId", iosAppId}});
}

void Bridge::startTracking() { bridge::sendVoid(bridge_, kTags[StartTracking], ""); }

// The reply is returned undecoded.
std::string Bridge::getDeviceId() const { return bridge::sendText(bridge_, kTags[GetDeviceId], ""); }

void Bridge::setDebugEnabled(bool enabled) {
  bridge::sendVoid(bridge_, kTags[SetDebugEnabled], bridge::toText(enabled));
}

void Bridge::setStopTracking(bool stopped) {
  bridge::sendVoid(bridge_, kTags[SetStopTracking], bridge::toText(stopped));
}

void Bridge::trackEvent(const std::string& name, const Values& values) {
  // The name "level" with the values {"score": "7"} is sent as
  // {"name":"level","values":{"score":"7"}}; numbers stay texts.
  bridge::sendJson(bridge_, kTags[TrackEvent], {{"name", name}, {"values", values}});
}

}  // namespace zo::apps_flyer
