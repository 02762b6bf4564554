/*
 * Passes start-up, the collection switch and trace creation to the host as tagged messages. A
 * trace is made in two steps: the host is asked first, and a local Trace is built only after a
 * true reply. From then on that object talks to the host under tags of its own.
 */
#include <zo/firebase_performance/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>
#include <zo/firebase_performance/Trace.hpp>

namespace zo::firebase::performance {
namespace {

enum Verb : std::size_t { Initialize, IsDataCollectionEnabled, SetDataCollectionEnabled, NewTrace, Count };
const core::TagTable<Verb> kTags{
    "FirebasePerformanceBridge",
    {
        {Initialize, "Initialize"},
        {IsDataCollectionEnabled, "IsDataCollectionEnabled"},
        {SetDataCollectionEnabled, "SetDataCollectionEnabled"},
        {NewTrace, "NewTrace"},
    },
};

}  // namespace

core::Task<bool> Bridge::initialize() { return bridge::asyncBool(bridge_, kTags[Initialize], ""); }

bool Bridge::isDataCollectionEnabled() { return bridge::sendBool(bridge_, kTags[IsDataCollectionEnabled], ""); }

void Bridge::setDataCollectionEnabled(bool enabled) {
  bridge::sendVoid(bridge_, kTags[SetDataCollectionEnabled], bridge::toText(enabled));
}

std::shared_ptr<ITrace> Bridge::newTrace(const std::string& name) {
  // A refusal reaches the caller as a null pointer, so the result must be tested before start() is
  // called on it.
  if (!bridge::sendBool(bridge_, kTags[NewTrace], name)) return nullptr;
  return std::make_shared<Trace>(bridge_, logger_, name);
}

}  // namespace zo::firebase::performance
