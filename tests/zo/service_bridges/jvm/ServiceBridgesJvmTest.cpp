// The crash-reporting, performance, remote-configuration, Facebook, Adjust and AppsFlyer bridges
// over real JNI against the Java host's simulators of their plugins. Time moves only with the
// test: the virtual host clock, then one engine frame that dispatches what came back.
#include <support/JvmEnvironment.hpp>
#include <support/TaskProbe.hpp>

#include <zo/adjust/BridgeTraits.hpp>
#include <zo/apps_flyer/BridgeTraits.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/facebook/BridgeTraits.hpp>
#include <zo/firebase_crashlytics/BridgeTraits.hpp>
#include <zo/firebase_performance/BridgeTraits.hpp>
#include <zo/firebase_remote_config/BridgeTraits.hpp>

#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;
using zo::core::PluginManager;
using zo::testing::startTask;

constexpr float Frame = 1.0f / 60;

/// The task without its value, for tables of tasks of different results.
template <class T>
zo::core::Task<void> valueless(zo::core::Task<T> task) {
  // The result is dropped but an exception still leaves through the outer task, so a probe on it
  // can rethrow the original error.
  co_await std::move(task);
}

// Each test scripts the host, calls a bridge, and lets time pass through settle() or await()
// before reading an asynchronous result. Synchronous getters need no settling, as their reply is
// the return value of the call.
class ServiceBridgesJvmTest : public zo::testing::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    // The log capture is static and outlives a test, so it is emptied here to keep the counts
    // below to lines of the current test.
    engine::LogCapture::clear();
  }

  /// Host seconds pass, then the engine frame that dispatches what the host sent meanwhile.
  void settle(double seconds) {
    // The clock goes first: answers that fall due in this tick are then dispatched by the frame
    // that follows. In the reverse order they would wait for the next call.
    host.tick(seconds);
    engine::Director::getInstance()->step(Frame);
  }

  /// The value of a task whose answer comes within `seconds` host seconds.
  template <class T>
  auto await(zo::core::Task<T> task, double seconds) {
    // The task is started before the clock moves, so its request is with the host when the seconds
    // pass.
    auto probe = startTask(std::move(task));
    settle(seconds);
    // A non-fatal check, because gtest's ASSERT macros need a function returning void. An error
    // held by the task is rethrown by get() to the caller.
    EXPECT_TRUE(probe->done);
    return probe->get();
  }

  /// The host's reply to the last synchronous call of `tag`.
  std::string lastReply(const std::string& tag) const {
    // A tag that was not sent yet gives the same empty string as an empty reply, so a test
    // expecting "" cannot tell the two apart.
    const auto sent = host.sent(tag);
    return sent.empty() ? std::string() : sent.back().value("reply", "");
  }

  // The simulator's own registration count, 1 after createPlugin and 0 after destroy(), shows that
  // both reached the Java side.
  int added(const std::string& plugin) const { return host.state(plugin)["added"].get<int>(); }
};

TEST_F(ServiceBridgesJvmTest, CrashReportingStartsAndKeepsLogLines) {
  auto crashlytics = PluginManager::createPlugin<zo::firebase::crashlytics::IBridge>();
  EXPECT_EQ(added("FirebaseCrashlytics"), 1);

  EXPECT_TRUE(await(crashlytics->initialize(), 0.1));
  EXPECT_EQ(host.lastMessage("FirebaseCrashlyticsBridgeInitialize"), "");
  crashlytics->log("board 7: 12 pairs left, 100% {\"x\"}");
  EXPECT_EQ(host.lastMessage("FirebaseCrashlyticsBridgeLog"), "board 7: 12 pairs left, 100% {\"x\"}");
  EXPECT_EQ(host.state("FirebaseCrashlytics")["lines"], json::array({"board 7: 12 pairs left, 100% {\"x\"}"}));

  // A failure, and a malformed answer ("TRUE"), both read as not ready.
  host.script({{"tag", "FirebaseCrashlyticsBridgeInitialize"}, {"fault", "fail"}, {"simulate", true}});
  // Unlike remote configuration's fetch, initialize() ends in a value even when the answer is
  // malformed, so await() returns false and nothing is thrown.
  EXPECT_FALSE(await(crashlytics->initialize(), 0.1));
  host.script({{"tag", "FirebaseCrashlyticsBridgeInitialize"}, {"fault", "malformed"}});
  EXPECT_FALSE(await(crashlytics->initialize(), 0.1));

  crashlytics->destroy();
  EXPECT_EQ(added("FirebaseCrashlytics"), 0);
}

TEST_F(ServiceBridgesJvmTest, PerformanceTracesLiveOnTagsMadeFromTheirNames) {
  auto performance = PluginManager::createPlugin<zo::firebase::performance::IBridge>();
  EXPECT_TRUE(await(performance->initialize(), 0.1));
  EXPECT_TRUE(performance->isDataCollectionEnabled());
  performance->setDataCollectionEnabled(false);
  EXPECT_EQ(host.lastMessage("FirebasePerformanceBridgeSetDataCollectionEnabled"), "false");
  // The changed value comes from the host: the getter sends a message on each call, which the
  // count of 2 further down confirms.
  EXPECT_FALSE(performance->isDataCollectionEnabled());
  EXPECT_EQ(lastReply("FirebasePerformanceBridgeIsDataCollectionEnabled"), "false");

  auto trace = performance->newTrace("level load");
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(host.lastMessage("FirebasePerformanceBridgeNewTrace"), "level load");
  trace->start();
  trace->putMetric("tiles", 5);
  trace->incrementMetric("tiles", 7);
  // The simulator holds the sum, 5 + 7 = 12; a metric that was never set reads as 0 and does not
  // throw.
  EXPECT_EQ(trace->getLongMetric("tiles"), 12);
  EXPECT_EQ(trace->getLongMetric("never set"), 0);
  trace->stop();
  EXPECT_EQ(host.lastMessage("FirebasePerformance_putMetric_level load"), R"({"key":"tiles","value":5})");
  EXPECT_EQ(host.lastMessage("FirebasePerformance_incrementMetric_level load"), R"({"key":"tiles","value":7})");
  EXPECT_EQ(host.lastMessage("FirebasePerformance_getLongMetric_level load"), "never set");
  // The message count matters as much as the text: an unwanted repeat would go unseen by
  // lastMessage, which shows just the latest.
  for (const auto& [tag, times] :
       std::vector<std::pair<std::string, std::size_t>>{{"FirebasePerformanceBridgeInitialize", 1},
                                                        {"FirebasePerformanceBridgeIsDataCollectionEnabled", 2},
                                                        {"FirebasePerformance_start_level load", 1},
                                                        {"FirebasePerformance_stop_level load", 1}}) {
    EXPECT_EQ(host.sent(tag).size(), times) << tag;
    EXPECT_EQ(host.lastMessage(tag), "") << tag;
  }
  EXPECT_EQ(host.state("FirebasePerformance")["traces"]["level load"],
            json::parse(R"({"metrics":{"tiles":12},"running":false,"starts":1,"stops":1})"));
  // Metrics are whole 64-bit numbers on the host too: nothing is lost beyond 2^53.
  trace->putMetric("bytes", 9007199254740993);
  // 9007199254740993 is 2^53 + 1, which a double can't hold: it would round to 9007199254740992,
  // and adding 1 would leave it there. The expected 9007199254740994 needs integer arithmetic all
  // the way. The trace also takes metrics after stop().
  trace->incrementMetric("bytes", 1);
  EXPECT_EQ(trace->getLongMetric("bytes"), 9007199254740994);

  // Refused, by a knob and by a failure: no trace.
  host.configure("FirebasePerformance", {{"newTrace", "refuse"}});
  // The knob is set back before the next step, so that the second null can come only from the
  // scripted failure.
  EXPECT_EQ(performance->newTrace("refused"), nullptr);
  host.configure("FirebasePerformance", {{"newTrace", "accept"}});
  host.script({{"tag", "FirebasePerformanceBridgeNewTrace"}, {"fault", "fail"}, {"simulate", true}});
  EXPECT_EQ(performance->newTrace("failed"), nullptr);

  // A metric that is no number throws, with an error line naming its tag.
  host.script({{"tag", "FirebasePerformance_getLongMetric_level load"}, {"fault", "malformed"}});
  EXPECT_THROW(trace->getLongMetric("tiles"), std::invalid_argument);
  EXPECT_EQ(
      engine::LogCapture::count("malformed host reply under tag FirebasePerformance_getLongMetric_level load: abc"),
      1u);
  performance->destroy();
}

TEST_F(ServiceBridgesJvmTest, RemoteConfigurationReadsDefaultsThenActivatedValues) {
  auto config = PluginManager::createPlugin<zo::firebase::remote_config::IBridge>();
  // The remote values are set up front but must stay unseen until both fetch() and activate() have
  // run; count is 3 in the defaults and 7 here to tell the sources apart.
  host.configure("FirebaseRemoteConfig", {{"remote", {{"count", 7}, {"name", "remote"}}}});
  EXPECT_TRUE(await(config->initialize(), 0.1));
  await(config->setSettings(60, 3600), 0.1);
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeSetSettings"), R"({"fetchInterval":3600,"fetchTimeOut":60})");
  await(config->setDefaults({{"flag", true}, {"count", 3}, {"ratio", 0.5}, {"name", "n"}}), 0.1);
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeSetDefaults"),
            R"({"defaults":{"count":3,"flag":true,"name":"n","ratio":0.5}})");

  // Before a fetch the getters read the defaults, and a key in neither set gives an empty string.
  EXPECT_TRUE(config->getBool("flag"));
  EXPECT_EQ(config->getLong("count"), 3);
  EXPECT_EQ(config->getDouble("ratio"), 0.5);
  EXPECT_EQ(config->getString("name"), "n");
  EXPECT_EQ(config->getString("missing"), "");
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeGetString"), "missing");

  EXPECT_EQ(await(config->fetch(0), 0.1), 0);
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeFetch"), R"({"fetchInterval":0})");
  EXPECT_EQ(config->getLong("count"), 3);  // fetched, not yet active
  EXPECT_TRUE(await(config->activate(), 0.1));
  EXPECT_EQ(config->getLong("count"), 7);
  EXPECT_EQ(config->getString("name"), "remote");
  EXPECT_EQ(config->getDouble("count"), 7.0);
  EXPECT_FALSE(await(config->activate(), 0.1));  // nothing new
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeActivate"), "");
  EXPECT_EQ(host.lastMessage("FirebaseRemoteConfigBridgeInitialize"), "");

  // A failed fetch is a status; a fetch answer without a number is an error for the awaiter.
  host.configure("FirebaseRemoteConfig", {{"fetch", "throttled"}});
  // Throttling arrives as the number 2 through the normal return path, so a caller has to look at
  // the status and can't rely on an exception.
  EXPECT_EQ(await(config->fetch(3600), 0.1), 2);
  host.script({{"tag", "FirebaseRemoteConfigBridgeFetch"}, {"fault", "malformed"}});
  // The probe is kept instead of using await(), so that finishing and throwing are checked apart:
  // the task must be done, and get() must rethrow.
  auto fetched = startTask(config->fetch(0));
  settle(0.1);
  ASSERT_TRUE(fetched->done);
  EXPECT_THROW(fetched->get(), std::invalid_argument);
  EXPECT_EQ(engine::LogCapture::count("malformed host reply under tag FirebaseRemoteConfigBridgeFetch: abc"), 1u);
  host.script({{"tag", "FirebaseRemoteConfigBridgeGetDouble"}, {"fault", "malformed"}});
  EXPECT_THROW(config->getDouble("ratio"), std::invalid_argument);
  config->destroy();
}

TEST_F(ServiceBridgesJvmTest, FacebookLogsInReadsTheTokenAndSharesThenLogsOut) {
  auto facebook = PluginManager::createPlugin<zo::facebook::IBridge>();
  EXPECT_FALSE(facebook->isLoggedIn());
  // A signed-out user has no token object at all: callers must test for null before reading from
  // it.
  EXPECT_EQ(facebook->getAccessToken(), nullptr);

  const auto login = await(facebook->logIn({"public_profile", "email"}), 0.3);
  EXPECT_EQ(host.lastMessage("FacebookBridgeLogIn"), R"({"permissions":["public_profile","email"]})");
  EXPECT_TRUE(login == (zo::facebook::LoginResult{true, false, ""}));
  EXPECT_EQ(host.state("Facebook")["permissions"], json::array({"public_profile", "email"}));
  // The profile event that follows reaches the bridge's handler, which accepts it.
  settle(0.1);
  // Collecting all deliveries catches both a missing event and a second one: the array must hold
  // exactly one entry, of kind event.
  json delivered = json::array();
  for (const auto& entry : host.transcript()) {
    if (entry.value("tag", "") == "FacebookBridgeOnProfileChanged") delivered.push_back(entry.value("kind", ""));
  }
  EXPECT_EQ(delivered, json::array({"event"}));
  EXPECT_EQ(engine::LogCapture::count("doesn't exist"), 0u);

  EXPECT_TRUE(facebook->isLoggedIn());
  const auto token = facebook->getAccessToken();
  ASSERT_NE(token, nullptr);
  // EXPECT_EQ would print the received value when it fails; EXPECT_TRUE prints the expression
  // alone, which keeps the actual token and user id out of the output.
  EXPECT_TRUE(token->getToken() == "EAAB-sim-access-token-0001");
  EXPECT_TRUE(token->getUserId() == "10000000000042");
  EXPECT_EQ(token->getApplicationId(), "100000000000001");

  zo::facebook::GraphRequest request;
  request.setPath("me").setParameter("fields", "id,name");
  const auto graph = await(facebook->graphRequest(request), 0.3);
  EXPECT_EQ(host.lastMessage("FacebookBridgeGraphRequest"), R"({"parameters":{"fields":"id,name"},"path":"me"})");
  EXPECT_TRUE(graph.successful);
  EXPECT_TRUE(graph.response == R"({"id":"10000000000042","path":"me"})");

  const auto shared = await(facebook->shareContent(zo::facebook::ShareType::Photo, "https://example.com/p.png"), 0.3);
  EXPECT_EQ(host.lastMessage("FacebookBridgeShareContent"), R"({"type":1,"url":"https://example.com/p.png"})");
  EXPECT_TRUE(shared == (zo::facebook::ShareResult{true, false, ""}));
  // The cast makes a share type that is not supported. It comes back as a plain failed result with
  // an error text, neither canceled nor thrown.
  const auto unsupported = await(facebook->shareContent(static_cast<zo::facebook::ShareType>(9), "u"), 0.3);
  EXPECT_TRUE(unsupported == (zo::facebook::ShareResult{false, false, "unsupported content type"}));

  await(facebook->logOut(), 0.3);
  EXPECT_EQ(host.sent("FacebookBridgeLogOut").size(), 1u);
  EXPECT_EQ(host.lastMessage("FacebookBridgeLogOut"), "");
  EXPECT_FALSE(facebook->isLoggedIn());
  EXPECT_EQ(facebook->getAccessToken(), nullptr);
  // The same request that succeeded above now fails because the login is gone, which shows up in
  // the result and not as an exception.
  const auto signedOut = await(facebook->graphRequest(request), 0.3);
  EXPECT_FALSE(signedOut.successful);
  EXPECT_EQ(signedOut.errorMessage, "not logged in");

  facebook->destroy();
  EXPECT_EQ(added("Facebook"), 0);
}

TEST_F(ServiceBridgesJvmTest, FacebookFailuresAreResultsAndMalformedRepliesAreErrors) {
  auto facebook = PluginManager::createPlugin<zo::facebook::IBridge>();
  host.script({{"tag", "FacebookBridgeLogIn"}, {"fault", "fail"}, {"simulate", true}});
  EXPECT_TRUE(await(facebook->logIn({}), 0.3) == (zo::facebook::LoginResult{false, false, "login failed"}));
  host.configure("Facebook", {{"logIn", "cancel"}, {"share", "error"}});
  // The scripted failure was used up by the one login before, so this login follows the cancel
  // knob.
  EXPECT_TRUE(await(facebook->logIn({"email"}), 0.3).canceled);
  EXPECT_EQ(await(facebook->shareContent(zo::facebook::ShareType::Link, "u"), 0.3).errorMessage, "share failed");

  struct Case {
    const char* tag;
    // Each task is created by its function inside the loop, after the fault for its tag is in
    // place. The lambdas capture by reference, so facebook and request must outlive the loop.
    // valueless() gives the three different result types one signature.
    std::function<zo::core::Task<void>()> run;
  };
  zo::facebook::GraphRequest request;
  request.setPath("me");
  const std::vector<Case> cases = {
      {"FacebookBridgeLogIn", [&] { return valueless(facebook->logIn({"email"})); }},
      {"FacebookBridgeGraphRequest", [&] { return valueless(facebook->graphRequest(request)); }},
      {"FacebookBridgeShareContent",
       [&] { return valueless(facebook->shareContent(zo::facebook::ShareType::Video, "u")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    host.script({{"tag", c.tag}, {"fault", "malformed"}});  // the answer becomes "{oops"
    auto probe = startTask(c.run());
    settle(0.3);
    ASSERT_TRUE(probe->done);
    EXPECT_THROW(probe->get(), nlohmann::json::parse_error);
  }
  // The lines for login and graph answers leave the text out, while the share answer is logged as
  // it came.
  EXPECT_EQ(engine::LogCapture::count("malformed host reply under tag FacebookBridgeLogIn (body not shown)"), 1u);
  EXPECT_EQ(engine::LogCapture::count("malformed host reply under tag FacebookBridgeGraphRequest (body not shown)"),
            1u);
  EXPECT_EQ(engine::LogCapture::count("malformed host reply under tag FacebookBridgeShareContent: {oops"), 1u);

  host.script({{"tag", "FacebookBridgeGetAccessToken"}, {"reply", R"({"token":"EAAB-half-a-token"})"}});
  // This reply is valid JSON but holds just the token, so the error is about a missing key,
  // out_of_range, and not a parse_error.
  EXPECT_THROW(facebook->getAccessToken(), nlohmann::json::out_of_range);
  facebook->destroy();
}

// Host text is read as UTF-16 and handed on as UTF-8: a graph response with a character outside
// the basic plane parses and arrives intact.
TEST_F(ServiceBridgesJvmTest, AGraphResponseKeepsCharactersBeyondTheBasicPlane) {
  auto facebook = PluginManager::createPlugin<zo::facebook::IBridge>();
  // The login knob spares the test a login, which graph requests need. The four-byte UTF-8
  // sequence is a surrogate pair in UTF-16; converting its halves one by one would yield two
  // three-byte sequences instead of the original text.
  host.configure("Facebook", {{"loggedIn", true}, {"graphResponse", "{\"name\":\"Zo\xC3\xAB \xF0\x9F\x98\x80\"}"}});
  zo::facebook::GraphRequest request;
  request.setPath("me");
  EXPECT_TRUE(await(facebook->graphRequest(request), 0.3).response == "{\"name\":\"Zo\xC3\xAB \xF0\x9F\x98\x80\"}");
  facebook->destroy();
}

TEST_F(ServiceBridgesJvmTest, AdjustStartsTracksAndReportsItsIdentifiers) {
  auto adjust = PluginManager::createPlugin<zo::adjust::IBridge>();
  adjust->trackEvent("early1");  // before initialize: dropped by the SDK
  adjust->initialize({"adjust-app-token-0000", 1, 3, true});
  EXPECT_EQ(host.lastMessage("AdjustBridgeInitialize"),
            R"({"environment":1,"eventBufferingEnabled":true,"logLevel":3,"token":"adjust-app-token-0000"})");
  adjust->trackEvent("abc123");
  adjust->setEnabled(false);
  // A disabled SDK still gets the message, as lastMessage shows; it is the host that drops the
  // event.
  adjust->trackEvent("def456");
  EXPECT_EQ(host.lastMessage("AdjustBridgeSetEnabled"), "false");
  EXPECT_EQ(host.lastMessage("AdjustBridgeTrackEvent"), "def456");
  adjust->setPushToken("push token 1");
  EXPECT_EQ(host.lastMessage("AdjustBridgeSetPushToken"), "push token 1");
  const json state = host.state("Adjust");
  EXPECT_EQ(state["events"], json::array({"abc123"}));
  // Three events were sent: early1 came before initialize and def456 after disabling, which makes
  // two dropped and leaves abc123.
  EXPECT_EQ(state["dropped"], 2);
  // The simulator's state shows just the last four characters of the token, whereas the message
  // above carried it whole.
  EXPECT_EQ(state["settings"],
            json::parse(R"({"environment":1,"eventBufferingEnabled":true,"logLevel":3,"token":"***0000"})"));

  EXPECT_EQ(await(adjust->getAdvertisingIdentifier(), 0.1), "38400000-8cf0-11bd-b23e-10b96e4ef00d");
  EXPECT_EQ(host.lastMessage("AdjustBridgeGetAdvertisingIdentifier"), "");
  EXPECT_EQ(adjust->getDeviceIdentifier(), "adjust-device-5a1f07c3");
  host.configure("Adjust", {{"deviceId", ""}});
  EXPECT_EQ(adjust->getDeviceIdentifier(), "");
  // Identifiers are text as it stands: a failure is "", garbage passes unchanged.
  host.script({{"tag", "AdjustBridgeGetAdvertisingIdentifier"}, {"fault", "fail"}, {"simulate", true}});
  EXPECT_EQ(await(adjust->getAdvertisingIdentifier(), 0.1), "");
  host.script({{"tag", "AdjustBridgeGetAdvertisingIdentifier"}, {"fault", "malformed"}});
  EXPECT_EQ(await(adjust->getAdvertisingIdentifier(), 0.1), "{oops");
  adjust->destroy();
  EXPECT_EQ(added("Adjust"), 0);
}

TEST_F(ServiceBridgesJvmTest, AppsFlyerTracksEventsOnlyWhileTrackingRuns) {
  auto appsFlyer = PluginManager::createPlugin<zo::apps_flyer::IBridge>();
  appsFlyer->initialize("appsflyer-dev-key-0000", "");
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeInitialize"), R"({"devKey":"appsflyer-dev-key-0000","iosAppId":""})");
  appsFlyer->setDebugEnabled(true);
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeSetDebugEnabled"), "true");
  appsFlyer->trackEvent("before_start", {});
  appsFlyer->startTracking();
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeStartTracking"), "");
  // The values are sent sorted by key, so currency comes before revenue whatever order the caller
  // used.
  appsFlyer->trackEvent("purchase", {{"revenue", "1.99"}, {"currency", "EUR"}});
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeTrackEvent"),
            R"({"name":"purchase","values":{"currency":"EUR","revenue":"1.99"}})");
  appsFlyer->setStopTracking(true);
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeSetStopTracking"), "true");
  // Together with before_start this makes the two dropped events: the bridge sends in both cases,
  // and the host decides what counts.
  appsFlyer->trackEvent("after_stop", {});
  const json state = host.state("AppsFlyer");
  EXPECT_EQ(state["events"], json::parse(R"([{"name":"purchase","values":{"currency":"EUR","revenue":"1.99"}}])"));
  EXPECT_EQ(state["dropped"], 2);
  EXPECT_EQ(state["devKey"], "***0000");
  EXPECT_EQ(state["iosAppId"], "");
  EXPECT_EQ(state["debug"], true);

  EXPECT_EQ(appsFlyer->getDeviceId(), "1700000000000-4242424242424242424");
  // A Java exception in the host reads as ""; any other text, garbage or beyond the basic plane,
  // is the id as it stands.
  host.script({{"tag", "AppsFlyerBridgeGetDeviceId"}, {"fault", "throw"}});
  EXPECT_EQ(appsFlyer->getDeviceId(), "");
  host.script({{"tag", "AppsFlyerBridgeGetDeviceId"}, {"fault", "malformed"}});
  EXPECT_EQ(appsFlyer->getDeviceId(), "abc");
  host.script({{"tag", "AppsFlyerBridgeGetDeviceId"}, {"fault", "nonBmp"}});
  EXPECT_EQ(appsFlyer->getDeviceId(), "1700000000000-4242424242424242424\xF0\x9F\x98\x80");
  appsFlyer->destroy();
  EXPECT_EQ(added("AppsFlyer"), 0);
}

// Tokens, keys and identifiers reach the host in the clear, and nothing that a failing test prints
// (the transcript, the simulators' states) or the library logs shows one of them.
TEST_F(ServiceBridgesJvmTest, NoTokenOrKeyIsPrintedInTheClear) {
  // The order matters, as the index picks each value's use: 0 to 2 are Facebook's token, user id
  // and application id, 3 a graph parameter, 4 to 7 Adjust's, 8 and 9 AppsFlyer's. Each text is
  // distinct, so a find() hit points to one entry.
  const std::vector<std::string> secrets = {
      "EAAB-fb-token-secret-7788", "fb-user-secret-6655",    "fb-app-secret-5544",      "graph-param-secret-4433",
      "adjust-token-secret-3322",  "push-token-secret-2211", "adjust-adid-secret-1100", "adjust-device-secret-0099",
      "af-dev-key-secret-9988",    "af-device-secret-8877",
  };
  host.configure("Facebook",
                 {{"loggedIn", true}, {"token", secrets[0]}, {"userId", secrets[1]}, {"applicationId", secrets[2]}});
  host.configure("Adjust", {{"advertisingId", secrets[6]}, {"deviceId", secrets[7]}});
  host.configure("AppsFlyer", {{"deviceId", secrets[9]}});

  auto facebook = PluginManager::createPlugin<zo::facebook::IBridge>();
  auto adjust = PluginManager::createPlugin<zo::adjust::IBridge>();
  auto appsFlyer = PluginManager::createPlugin<zo::apps_flyer::IBridge>();
  ASSERT_NE(facebook->getAccessToken(), nullptr);
  zo::facebook::GraphRequest request;
  request.setPath("me").setParameter("access_token", secrets[3]);
  EXPECT_TRUE(await(facebook->graphRequest(request), 0.3).successful);  // its response holds the user id
  await(facebook->logIn({"email"}), 0.3);
  // Lets the profile event that follows a login arrive, so that its entry and any log lines are
  // part of the search too.
  settle(0.1);
  adjust->initialize({secrets[4], 0, 0, false});
  adjust->setPushToken(secrets[5]);
  EXPECT_FALSE(await(adjust->getAdvertisingIdentifier(), 0.1).empty());
  EXPECT_FALSE(adjust->getDeviceIdentifier().empty());
  appsFlyer->initialize(secrets[8], "id1");
  EXPECT_FALSE(appsFlyer->getDeviceId().empty());
  // A malformed token reply is logged without its body.
  host.script({{"tag", "FacebookBridgeGetAccessToken"}, {"reply", "{\"token\":\"" + secrets[0]}});
  // The reply breaks off inside the token string, so parsing fails while the token is in hand; its
  // log line joins the search below.
  EXPECT_THROW(facebook->getAccessToken(), nlohmann::json::parse_error);

  // Gathered after all the calls, from the three places a failing test or the library can print:
  // the printable transcript, the simulators' states and the captured log.
  std::string printed = host.printable();
  for (const char* plugin : {"Facebook", "Adjust", "AppsFlyer"}) printed += host.state(plugin).dump();
  for (const auto& line : engine::LogCapture::entries()) printed += line.message + "\n";
  // The raw transcript proves that each value did travel; without it, a value that was never sent
  // would pass the search below for nothing.
  const std::string raw = host.transcriptRaw().dump();
  for (std::size_t i = 0; i < secrets.size(); ++i) {
    // The secrets themselves are never put in a failure message.
    EXPECT_NE(raw.find(secrets[i]), std::string::npos) << "secret " << i << " never reached the host";
    EXPECT_EQ(printed.find(secrets[i]), std::string::npos) << "secret " << i << " is printed in the clear";
  }
  facebook->destroy();
  adjust->destroy();
  appsFlyer->destroy();
}

}  // namespace
