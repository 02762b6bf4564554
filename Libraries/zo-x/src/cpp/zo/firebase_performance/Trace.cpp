/*
 * Drives one named trace on the host through synchronous messages. The trace's name is part of the
 * tag and not of the body, which leaves the body free for the metric's key and value. For a trace
 * called "load", start() sends an empty body under "FirebasePerformance_start_load".
 */
#include <zo/firebase_performance/Trace.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/bridge/Replies.hpp>
#include <zo/core/TagTable.hpp>

#include <utility>

namespace zo::firebase::performance {
namespace {

// A trace's tag is one of these followed by the trace's name.
enum Verb : std::size_t { Start, Stop, PutMetric, IncrementMetric, GetLongMetric, Count };
// Each verb ends in an underscore because the name is appended to it directly.
const core::TagTable<Verb> kTags{
    "FirebasePerformance_",
    {
        {Start, "start_"},
        {Stop, "stop_"},
        {PutMetric, "putMetric_"},
        {IncrementMetric, "incrementMetric_"},
        {GetLongMetric, "getLongMetric_"},
    },
};

}  // namespace

Trace::Trace(core::IMessageBridge& bridge, core::ILogger& logger, std::string name)
    : bridge_(bridge), logger_(logger), name_(std::move(name)) {}

void Trace::start() { bridge::sendVoid(bridge_, kTags[Start] + name_, ""); }

void Trace::stop() { bridge::sendVoid(bridge_, kTags[Stop] + name_, ""); }

void Trace::putMetric(const std::string& key, std::int64_t value) {
  bridge::sendJson(bridge_, kTags[PutMetric] + name_, {{"key", key}, {"value", value}});
}

void Trace::incrementMetric(const std::string& key, std::int64_t amount) {
  bridge::sendJson(bridge_, kTags[IncrementMetric] + name_, {{"key", key}, {"value", amount}});
}

std::int64_t Trace::getLongMetric(const std::string& key) {
  const std::string tag = kTags[GetLongMetric] + name_;
  // The request goes out while the arguments are being evaluated, so decodeReply starts with the
  // host's text already in hand and only has to convert it.
  return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, tag, bridge::Body::Shown,
                             bridge::sendText(bridge_, tag, key), bridge::toInt64);
}

}  // namespace zo::firebase::performance
