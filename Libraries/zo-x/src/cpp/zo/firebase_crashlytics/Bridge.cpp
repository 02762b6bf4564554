/*
 * Sends start-up and log lines to the host as tagged messages; start-up comes back as a task
 * holding a bool, while a log line gives its caller no result.
 */
#include <zo/firebase_crashlytics/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::firebase::crashlytics {
namespace {

enum Verb : std::size_t { Initialize, Log, Count };
const core::TagTable<Verb> kTags{
    "FirebaseCrashlyticsBridge",
    {
        {Initialize, "Initialize"},
        {Log, "Log"},
    },
};

}  // namespace

core::Task<bool> Bridge::initialize() { return bridge::asyncBool(bridge_, kTags[Initialize], ""); }

void Bridge::log(const std::string& message) { bridge::sendVoid(bridge_, kTags[Log], message); }

}  // namespace zo::firebase::crashlytics
