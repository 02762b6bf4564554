/*
 * Moves settings, defaults and value reads between the app and the host's remote configuration.
 * Start-up, settings, fetching, activating and defaults are tasks, while the typed reads block for
 * their reply. Numeric replies arrive as text and go through decodeReply, which also gets the
 * logger and the tag so that a bad reply can be reported.
 */
#include <zo/firebase_remote_config/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/bridge/Replies.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::firebase::remote_config {
namespace {

enum Verb : std::size_t {
  Initialize,
  SetSettings,
  Fetch,
  Activate,
  SetDefaults,
  GetBool,
  GetLong,
  GetDouble,
  GetString,
  Count
};
const core::TagTable<Verb> kTags{
    "FirebaseRemoteConfigBridge",
    {
        {Initialize, "Initialize"},
        {SetSettings, "SetSettings"},
        {Fetch, "Fetch"},
        {Activate, "Activate"},
        {SetDefaults, "SetDefaults"},
        {GetBool, "GetBool"},
        {GetLong, "GetLong"},
        {GetDouble, "GetDouble"},
        {GetString, "GetString"},
    },
};

}  // namespace

core::Task<bool> Bridge::initialize() { return bridge::asyncBool(bridge_, kTags[Initialize], ""); }

core::Task<void> Bridge::setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) {
  // This is no coroutine: the message is written during the call itself, before the task is
  // returned.
  return bridge::asyncVoid(bridge_, kTags[SetSettings],
                           bridge::compact({{"fetchTimeOut", fetchTimeOut}, {"fetchInterval", fetchInterval}}));
}

core::Task<std::int32_t> Bridge::fetch(std::int64_t fetchInterval) {
  const std::string message = bridge::compact({{"fetchInterval", fetchInterval}});
  // The coroutine goes on to use logger_ after this wait, so the bridge must still exist when the
  // reply arrives.
  const std::string reply = co_await bridge_.callAsync(kTags[Fetch], message);
  co_return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[Fetch], bridge::Body::Shown, reply,
                                bridge::toInt32);
}

core::Task<bool> Bridge::activate() { return bridge::asyncBool(bridge_, kTags[Activate], ""); }

core::Task<void> Bridge::setDefaults(Defaults defaults) {
  // Written when the task first runs, from the task's own copy of the map.
  const std::string message = bridge::compact({{"defaults", bridge::toJsonObject(defaults)}});
  // The reply's text is dropped; only its arrival matters, as it lets the task finish.
  co_await bridge_.callAsync(kTags[SetDefaults], message);
}

bool Bridge::getBool(const std::string& key) { return bridge::sendBool(bridge_, kTags[GetBool], key); }

std::int64_t Bridge::getLong(const std::string& key) {
  // Converted as 64 bits, unlike the fetch status, which is read as 32.
  return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[GetLong], bridge::Body::Shown,
                             bridge::sendText(bridge_, kTags[GetLong], key), bridge::toInt64);
}

double Bridge::getDouble(const std::string& key) {
  return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[GetDouble], bridge::Body::Shown,
                             bridge::sendText(bridge_, kTags[GetDouble], key), bridge::toDouble);
}

// The reply is returned as it came, with no conversion, so text that is not a number is no error
// here.
std::string Bridge::getString(const std::string& key) { return bridge::sendText(bridge_, kTags[GetString], key); }

}  // namespace zo::firebase::remote_config
