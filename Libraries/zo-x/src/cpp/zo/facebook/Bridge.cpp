/*
 * Turns the Facebook plugin's operations into tagged host messages and the host's JSON replies
 * into result values. Each operation looks up its tag by verb and sends compact JSON or an empty
 * text. Structured replies pass through `decodeReply` with a reader that throws on a missing or
 * mistyped member. The login, graph and share coroutines build their message, suspend until the
 * host replies and decode after resuming.
 */
#include <zo/facebook/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/bridge/Replies.hpp>
#include <zo/core/TagTable.hpp>
#include <zo/facebook/AccessToken.hpp>

namespace zo::facebook {
namespace {

// The verbs are the keys of `kTags`, so a new one needs an entry there. `Count` stays last, which
// makes it equal to the number of verbs.
enum Verb : std::size_t {
  RegisterNotifications,
  IsLoggedIn,
  LogIn,
  LogOut,
  GetAccessToken,
  OnProfileChanged,
  // The suffix keeps the enumerator apart from the `GraphRequest` class in this namespace; the tag
  // itself has no suffix.
  GraphRequestVerb,
  SendRequest,
  ShareContent,
  Count
};
const core::TagTable<Verb> kTags{
    "FacebookBridge",
    {
        {RegisterNotifications, "RegisterNotifications"},
        {IsLoggedIn, "IsLoggedIn"},
        {LogIn, "LogIn"},
        {LogOut, "LogOut"},
        {GetAccessToken, "GetAccessToken"},
        {OnProfileChanged, "OnProfileChanged"},
        {GraphRequestVerb, "GraphRequest"},
        {SendRequest, "SendRequest"},
        {ShareContent, "ShareContent"},
    },
};

// {"canceled": bool, "errorMessage": text, "successful": bool}, all three required.
DialogResult readDialogResult(const std::string& reply) {
  const nlohmann::json parsed = bridge::toJson(reply);
  // The values follow the member order of `DialogResult`. Two neighbouring bools would still
  // compile if swapped, so keep this order when either side changes.
  return {parsed.at("successful").get<bool>(), parsed.at("canceled").get<bool>(),
          parsed.at("errorMessage").get<std::string>()};
}

// {"errorMessage": text, "response": text, "successful": bool}, all three required.
GraphResult readGraphResult(const std::string& reply) {
  const nlohmann::json parsed = bridge::toJson(reply);
  // `response` is taken as text and not parsed, even when that text is itself JSON. It must stay
  // ahead of `errorMessage`, as in `GraphResult`.
  return {parsed.at("successful").get<bool>(), parsed.at("response").get<std::string>(),
          parsed.at("errorMessage").get<std::string>()};
}

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer) {
  // The profile event is the one host message handled here; the other tags in use are for outgoing
  // calls.
  registerHandlers(this, {{kTags[OnProfileChanged], &Bridge::onProfileChanged}});
}

bool Bridge::isLoggedIn() const { return bridge::sendBool(bridge_, kTags[IsLoggedIn], ""); }

core::Task<LoginResult> Bridge::logIn(std::vector<std::string> permissions) {
  // One permission "email" is sent as {"permissions":["email"]}.
  const std::string message = bridge::compact({{"permissions", permissions}});
  const std::string reply = co_await bridge_.callAsync(kTags[LogIn], message);
  co_return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[LogIn], bridge::Body::Secret, reply,
                                readDialogResult);
}

core::Task<void> Bridge::logOut() { return bridge::asyncVoid(bridge_, kTags[LogOut], ""); }

std::shared_ptr<IAccessToken> Bridge::getAccessToken() const {
  const std::string reply = bridge::sendText(bridge_, kTags[GetAccessToken], "");
  // Tested before decoding, because an empty text is not valid JSON and would end in an exception
  // instead of a null pointer.
  if (reply.empty()) return nullptr;
  return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[GetAccessToken], bridge::Body::Secret, reply,
                             [](const std::string& text) { return std::make_shared<AccessToken>(text); });
}

core::Task<GraphResult> Bridge::graphRequest(GraphRequest request) {
  // `request` is a by-value parameter and so lives in the coroutine frame; the caller's object may
  // be gone when the task starts.
  const std::string message = request.toString();
  const std::string reply = co_await bridge_.callAsync(kTags[GraphRequestVerb], message);
  co_return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[GraphRequestVerb], bridge::Body::Secret, reply,
                                readGraphResult);
}

core::Task<ShareResult> Bridge::shareContent(ShareType type, std::string url) {
  // The share type travels as its number, so a photo is sent with "type":1.
  const std::string message = bridge::compact({{"type", static_cast<std::int32_t>(type)}, {"url", url}});
  const std::string reply = co_await bridge_.callAsync(kTags[ShareContent], message);
  // Of the four decoded replies only this one is marked `Shown`; the login, token and graph
  // replies are marked `Secret`.
  co_return bridge::decodeReply(logger_, __PRETTY_FUNCTION__, kTags[ShareContent], bridge::Body::Shown, reply,
                                readDialogResult);
}

void Bridge::registerNotifications() {}

void Bridge::onProfileChanged(const std::string&) {}

}  // namespace zo::facebook
