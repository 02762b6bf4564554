/*
 * Turns notification requests into tagged calls to the host, with arguments packed as JSON. Both
 * `schedule` overloads end in the builder one, so the payload is assembled in a single place.
 * Nothing is remembered here: to cancel, the caller must pass the tag itself.
 */
#include <zo/notification/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>
#include <zo/core/Platform.hpp>

namespace zo::notification {
namespace {

enum Verb : std::size_t { Schedule, Unschedule, ClearAll, Count };
const core::TagTable<Verb> kTags{
    "NotificationBridge",
    {
        {Schedule, "Schedule"},
        {Unschedule, "Unschedule"},
        {ClearAll, "ClearAll"},
    },
};

}  // namespace

void Bridge::schedule(const NotificationBuilder& builder) {
  nlohmann::json payload;
  payload["ticker"] = builder.ticker_;
  // Only an empty title triggers the host query; a builder titled "Hi" sends "Hi" as it is.
  payload["title"] = builder.title_.empty() ? core::Platform::getApplicationName() : builder.title_;
  payload["body"] = builder.body_;
  payload["delay"] = builder.delay_;
  payload["interval"] = builder.interval_;
  payload["tag"] = builder.tag_;
  payload["style"] = builder.style_;
  bridge::sendJson(bridge_, kTags[Schedule], payload);
}

void Bridge::schedule(const std::string& body, std::int32_t tag, std::int32_t style, std::int32_t delay,
                      std::int32_t interval) {
  // Neither title nor ticker is set, so the ticker goes out empty and the title becomes the
  // application's name.
  schedule(NotificationBuilder().setBody(body).setDelay(delay).setInterval(interval).setTag(tag).setStyle(style));
}

void Bridge::unschedule(std::int32_t tag) { bridge::sendJson(bridge_, kTags[Unschedule], {{"tag", tag}}); }

void Bridge::clearAll() { bridge::sendVoid(bridge_, kTags[ClearAll], ""); }

}  // namespace zo::notification
