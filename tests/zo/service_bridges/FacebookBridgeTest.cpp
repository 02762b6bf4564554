/*
 * Plays the host for the Facebook bridge: each test inspects the message sent under a tag,
 * supplies a reply and checks what the caller gets. Dialog and graph calls are tasks that finish
 * when answered, while the access token is read synchronously from a reply set beforehand. Replies
 * that don't fit the expected shape raise a JSON exception and leave a log line, and for login and
 * token replies that line must not show the body.
 */
#include <support/FakePluginManager.hpp>
#include <support/TaskProbe.hpp>

#include <zo/core/PluginManager.hpp>
#include <zo/facebook/BridgeTraits.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using zo::core::PluginManager;
using zo::facebook::GraphRequest;
using zo::testing::startTask;

// The tests search logs and exception texts for the fragment "not-a-real", so it has to stay part
// of this value.
constexpr const char* Token = "EAAB-not-a-real-token-0042";

class FacebookBridgeTest : public ::testing::Test {
 protected:
  zo::testing::FakePluginManager plugins_;
  zo::testing::FakeMessageBridge& host() { return plugins_.bridge; }
  // Declared after plugins_ because members are built in order: the fake manager must exist before
  // createPlugin runs, and it outlives this pointer on the way down.
  std::shared_ptr<zo::facebook::IBridge> facebook_ = PluginManager::createPlugin<zo::facebook::IBridge>();

  // Dereferences without a check, so a test that destroys or replaces the bridge must leave a live
  // one here.
  void TearDown() override { facebook_->destroy(); }
};

TEST_F(FacebookBridgeTest, LoginAndShareRepliesAreReadStrictly) {
  struct Case {
    const char* reply;
    bool reads;
    zo::facebook::DialogResult result;  // when it reads
  };
  // The first two cases read, the second despite an unknown extra member. The other seven fail: a
  // missing member, a wrong type, a null, something other than an object, empty text or JSON cut
  // short.
  const std::vector<Case> cases = {
      {R"({"canceled":false,"errorMessage":"","successful":true})", true, {true, false, ""}},
      {R"({"successful":false,"canceled":true,"errorMessage":"closed","extra":1})", true, {false, true, "closed"}},
      {R"({"errorMessage":"","successful":true})", false, {}},                     // "canceled" missing
      {R"({"canceled":"false","errorMessage":"","successful":true})", false, {}},  // a text, not a boolean
      {R"({"canceled":false,"errorMessage":null,"successful":true})", false, {}},
      {R"([true,false,""])", false, {}},
      {"true", false, {}},
      {"", false, {}},
      {R"({"canceled":false,)", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    auto login = startTask(facebook_->logIn({"email"}));
    auto share = startTask(facebook_->shareContent(zo::facebook::ShareType::Link, "https://example.com/p"));
    // Login and share use different tags, so each answer reaches its own task, and both finish
    // before answerOldest returns.
    host().answerOldest("FacebookBridgeLogIn", c.reply);
    host().answerOldest("FacebookBridgeShareContent", c.reply);
    ASSERT_TRUE(login->done && share->done);
    if (c.reads) {
      EXPECT_TRUE(login->get() == c.result);
      EXPECT_TRUE(share->get() == c.result);
    } else {
      EXPECT_THROW(login->get(), nlohmann::json::exception);
      EXPECT_THROW(share->get(), nlohmann::json::exception);
    }
  }
  // Login replies are never logged; share replies are, cut short.
  EXPECT_EQ(plugins_.log.count("malformed host reply under tag FacebookBridgeLogIn (body not shown)"), 7u);
  // Of the seven malformed replies, just the one without "canceled" begins with this text, hence a
  // count of 1.
  EXPECT_EQ(plugins_.log.count(R"(malformed host reply under tag FacebookBridgeShareContent: {"errorMessage":"")"), 1u);
}

TEST_F(FacebookBridgeTest, PermissionsKeepTheCallersOrder) {
  // The order given isn't alphabetical, so sorting would show. An empty list is sent as [] rather
  // than leaving the member out.
  for (const auto& [permissions, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"user_friends", "email", "public_profile"},
            R"({"permissions":["user_friends","email","public_profile"]})"},
           {{}, R"({"permissions":[]})"}}) {
    auto login = startTask(facebook_->logIn(permissions));
    EXPECT_EQ(host().lastMessage("FacebookBridgeLogIn"), message);
    host().answerOldest("FacebookBridgeLogIn", R"({"canceled":true,"errorMessage":"","successful":false})");
    EXPECT_TRUE(login->get().canceled);
  }
}

TEST_F(FacebookBridgeTest, AnEmptyTokenReplyIsNoTokenAndAnyOtherMustHoldAllThreeTexts) {
  // With no reply set, the host's answer is empty text, which means nobody is logged in: a null
  // pointer, not an exception.
  EXPECT_EQ(facebook_->getAccessToken(), nullptr);
  EXPECT_EQ(host().lastMessage("FacebookBridgeGetAccessToken"), "");

  host().reply("FacebookBridgeGetAccessToken",
               std::string(R"({"applicationId":"1234567890","token":")") + Token + R"(","userId":"10001"})");
  const auto token = facebook_->getAccessToken();
  ASSERT_NE(token, nullptr);
  EXPECT_TRUE(token->getToken() == Token);  // compared without printing it
  EXPECT_EQ(token->getApplicationId(), "1234567890");
  EXPECT_EQ(token->getUserId(), "10001");

  // In turn: applicationId missing, userId a number instead of text, JSON cut off inside the
  // token, and a single blank. The blank isn't empty, so it is parsed and fails instead of
  // counting as no token.
  for (const std::string& reply : {std::string(R"({"token":")") + Token + R"(","userId":"10001"})",
                                   std::string(R"({"applicationId":"1","token":")") + Token + R"(","userId":10001})",
                                   std::string(R"({"applicationId":"1","token":")") + Token, std::string(" ")}) {
    host().reply("FacebookBridgeGetAccessToken", reply);
    try {
      facebook_->getAccessToken();
      ADD_FAILURE() << "read";
    } catch (const nlohmann::json::exception& error) {
      // Exceptions may end up in logs, so their text must not quote the reply that held the token.
      EXPECT_EQ(std::string(error.what()).find("not-a-real"), std::string::npos);
    }
  }
  EXPECT_EQ(plugins_.log.count("malformed host reply under tag FacebookBridgeGetAccessToken (body not shown)"), 4u);
  for (const auto& line : plugins_.log.lines()) EXPECT_EQ(line.text.find("not-a-real"), std::string::npos);
}

TEST_F(FacebookBridgeTest, GraphParametersComeOutSortedAndASecondValueReplacesTheFirst) {
  GraphRequest request;
  // Each setter returns the request, so calls chain. "fields" is set twice and keeps the later
  // "id,name".
  request.setPath("me/friends")
      .setParameter("fields", "id")
      .setParameter("access_token", Token)
      .setParameter("fields", "id,name");
  EXPECT_EQ(request.toString(), std::string(R"({"parameters":{"access_token":")") + Token +
                                    R"(","fields":"id,name"},"path":"me/friends"})");
  EXPECT_EQ(GraphRequest().setPath("me").toString(), R"({"parameters":{},"path":"me"})");

  auto graph = startTask(facebook_->graphRequest(request));
  EXPECT_EQ(host().lastMessage("FacebookBridgeGraphRequest"), request.toString());
  // The response is the body as text, not a nested object.
  host().answerOldest("FacebookBridgeGraphRequest",
                      R"({"errorMessage":"","response":"{\"id\":\"10001\"}","successful":true})");
  // Parsing the reply removes one layer of escaping, leaving the body as plain JSON text for the
  // caller to parse.
  EXPECT_EQ(graph->get().response, R"({"id":"10001"})");

  graph = startTask(facebook_->graphRequest(request));
  // The same body as a real object is refused with type_error, since response has to be a string.
  host().answerOldest("FacebookBridgeGraphRequest",
                      R"({"errorMessage":"","response":{"id":"10001"},"successful":true})");
  EXPECT_THROW(graph->get(), nlohmann::json::type_error);
}

TEST_F(FacebookBridgeTest, ProfileChangesAreAcceptedAndChangeNothing) {
  // The cast reaches the concrete class for registerNotifications(); it holds as long as
  // createPlugin makes a zo::facebook::Bridge for this interface.
  auto* bridge = static_cast<zo::facebook::Bridge*>(facebook_.get());
  bridge->registerNotifications();
  EXPECT_TRUE(host().transcript().empty());
  // Empty text, broken JSON and printf specifiers must all pass without a log line, so the body is
  // neither parsed strictly nor reported.
  for (const char* message : {"", "{oops", R"({"name":"Ann"})", "%s%n"})
    host().deliver("FacebookBridgeOnProfileChanged", message);
  EXPECT_TRUE(plugins_.log.lines().empty());

  // destroy() removes the handler, so a message arriving afterwards finds no tag and is logged by
  // the message bridge instead of reaching the plugin.
  bridge->destroy();
  host().deliver("FacebookBridgeOnProfileChanged", "late");  // logged and dropped
  EXPECT_EQ(plugins_.log.count("tag FacebookBridgeOnProfileChanged doesn't exist!"), 1u);
  facebook_ = PluginManager::createPlugin<zo::facebook::IBridge>();  // for TearDown
}

}  // namespace
