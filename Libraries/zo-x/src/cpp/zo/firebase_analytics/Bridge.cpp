/*
 * Turns each analytics call into one message to the host, sent through the inherited message
 * bridge under the tag that kTags gives for its verb; only start-up hands back a task, and the
 * other calls return nothing to the caller.
 */
#include <zo/firebase_analytics/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::firebase::analytics {
namespace {

enum Verb : std::size_t { Initialize, SetUserProperty, TrackScreen, LogEvent, Count };
const core::TagTable<Verb> kTags{
    "FirebaseAnalyticsBridge",
    {
        {Initialize, "Initialize"},
        {SetUserProperty, "SetUserProperty"},
        {TrackScreen, "TrackScreen"},
        {LogEvent, "LogEvent"},
    },
};

}  // namespace

core::Task<bool> Bridge::initialize() { return bridge::asyncBool(bridge_, kTags[Initialize], ""); }

void Bridge::setUserProperty(const std::string& key, const std::string& value) {
  bridge::sendJson(bridge_, kTags[SetUserProperty], {{"key", key}, {"value", value}});
}

void Bridge::trackScreen(const std::string& name) { bridge::sendVoid(bridge_, kTags[TrackScreen], name); }

void Bridge::logEvent(const std::string& name, const Parameters& parameters) {
  // The parameters travel as a nested object, so one that is itself called "name" cannot clash
  // with the event's name.
  bridge::sendJson(bridge_, kTags[LogEvent], {{"name", name}, {"parameters", bridge::toJsonObject(parameters)}});
}

}  // namespace zo::firebase::analytics
