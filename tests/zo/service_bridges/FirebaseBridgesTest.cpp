/*
 * Checks what the Firebase, Facebook, Adjust and AppsFlyer bridges exchange with a fake host,
 * message by message. A test creates a bridge through PluginManager, scripts the host's replies by
 * tag, calls the bridge, then compares the messages sent and the values returned. A synchronous
 * call needs its reply in place before the call. An asynchronous one is started with startTask,
 * answered with answerOldest and read from the probe after that, unless the fake is set to answer
 * inline.
 */
#include <support/FakePluginManager.hpp>
#include <support/TaskProbe.hpp>

#include <zo/adjust/BridgeTraits.hpp>
#include <zo/apps_flyer/BridgeTraits.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/facebook/BridgeTraits.hpp>
#include <zo/firebase_crashlytics/BridgeTraits.hpp>
#include <zo/firebase_performance/BridgeTraits.hpp>
#include <zo/firebase_remote_config/BridgeTraits.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using zo::core::PluginManager;
using zo::testing::startTask;

// gtest builds a new fixture for each test, so the transcript, scripted replies and log lines held
// by plugins_ do not carry over.
class FirebaseBridgesTest : public ::testing::Test {
 protected:
  zo::testing::FakePluginManager plugins_;
  zo::testing::FakeMessageBridge& host() { return plugins_.bridge; }
};

// Each bridge is added to the host under its plugin name, binds only its own handlers and is
// removed again by destroy().
TEST_F(FirebaseBridgesTest, EachBridgeIsAddedAndRemovedUnderItsPluginName) {
  struct Case {
    const char* plugin;
    // Creation is deferred to the loop: were the bridges built with the table, the newest
    // addPlugin argument would be AppsFlyer in every round.
    std::function<std::shared_ptr<zo::core::IPlugin>()> make;
    std::vector<std::string> handlers;
  };
  const std::vector<Case> cases = {
      {"FirebaseCrashlytics", [] { return PluginManager::createPlugin<zo::firebase::crashlytics::IBridge>(); }, {}},
      {"FirebasePerformance", [] { return PluginManager::createPlugin<zo::firebase::performance::IBridge>(); }, {}},
      {"FirebaseRemoteConfig", [] { return PluginManager::createPlugin<zo::firebase::remote_config::IBridge>(); }, {}},
      {"Facebook",
       [] { return PluginManager::createPlugin<zo::facebook::IBridge>(); },
       {"FacebookBridgeOnProfileChanged"}},
      {"Adjust", [] { return PluginManager::createPlugin<zo::adjust::IBridge>(); }, {}},
      {"AppsFlyer", [] { return PluginManager::createPlugin<zo::apps_flyer::IBridge>(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugin);
    auto made = c.make();
    EXPECT_EQ(plugins_.host.arguments("addPlugin").back(), c.plugin);
    EXPECT_EQ(host().handlerTags(), c.handlers);
    made->destroy();
    EXPECT_EQ(plugins_.host.arguments("removePlugin").back(), c.plugin);
    // Facebook gives this check its weight, since its one handler was bound a moment ago and has
    // to be gone after destroy().
    EXPECT_TRUE(host().handlerTags().empty());
  }
  EXPECT_TRUE(host().transcript().empty());  // making and destroying a bridge sends no message
}

TEST_F(FirebaseBridgesTest, CrashReportLinesGoAsPlainText) {
  auto crashlytics = PluginManager::createPlugin<zo::firebase::crashlytics::IBridge>();
  // Quotes, braces and a percent sign would change if the line were JSON-encoded or used as a
  // format string.
  crashlytics->log("level 3: \"board\" {100%}");
  EXPECT_EQ(host().lastMessage("FirebaseCrashlyticsBridgeLog"), "level 3: \"board\" {100%}");
  // The request has to be pending before answerOldest can answer it, and the result is there to
  // read only afterwards.
  auto ready = startTask(crashlytics->initialize());
  host().answerOldest("FirebaseCrashlyticsBridgeInitialize", "true");
  EXPECT_TRUE(ready->get());
}

TEST_F(FirebaseBridgesTest, ATraceIsMadeOnlyWhenTheHostSaysExactlyTrue) {
  auto performance = PluginManager::createPlugin<zo::firebase::performance::IBridge>();
  // Wrong case, a number, a trailing space and an empty reply all give a null trace, so the reply
  // is compared whole, without trimming.
  for (const auto& [reply, made] : std::vector<std::pair<std::string, bool>>{
           {"true", true}, {"True", false}, {"", false}, {"1", false}, {"true ", false}}) {
    host().reply("FirebasePerformanceBridgeNewTrace", reply);
    EXPECT_EQ(performance->newTrace("t") != nullptr, made) << reply;
  }
  EXPECT_EQ(host().lastMessage("FirebasePerformanceBridgeNewTrace"), "t");
  performance->setDataCollectionEnabled(false);
  EXPECT_EQ(host().lastMessage("FirebasePerformanceBridgeSetDataCollectionEnabled"), "false");
}

TEST_F(FirebaseBridgesTest, TraceTagsCarryTheNameAsItStands) {
  auto performance = PluginManager::createPlugin<zo::firebase::performance::IBridge>();
  host().replyAlways("FirebasePerformanceBridgeNewTrace", "true");
  // The name becomes the tail of each later tag, so a space, an underscore and a %s in it must
  // survive: start() goes to FirebasePerformance_start_ followed by the name unchanged.
  auto trace = performance->newTrace("level load_2 %s");
  ASSERT_NE(trace, nullptr);
  trace->start();
  trace->putMetric("tiles", -5);
  trace->incrementMetric("tiles", 1099511627776);
  trace->stop();
  std::vector<std::pair<std::string, std::string>> sent;
  // Comparing the whole transcript as pairs checks order and number too: an extra or swapped
  // message fails the test.
  for (const auto& entry : host().transcript()) sent.emplace_back(entry.tag, entry.message);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"FirebasePerformanceBridgeNewTrace", "level load_2 %s"},
      {"FirebasePerformance_start_level load_2 %s", ""},
      {"FirebasePerformance_putMetric_level load_2 %s", R"({"key":"tiles","value":-5})"},
      {"FirebasePerformance_incrementMetric_level load_2 %s", R"({"key":"tiles","value":1099511627776})"},
      {"FirebasePerformance_stop_level load_2 %s", ""},
  };
  EXPECT_EQ(sent, expected);
}

TEST_F(FirebaseBridgesTest, AMetricReplyMustStartWithANumber) {
  auto performance = PluginManager::createPlugin<zo::firebase::performance::IBridge>();
  host().replyAlways("FirebasePerformanceBridgeNewTrace", "true");
  auto trace = performance->newTrace("t");
  struct Case {
    std::string reply;
    std::int64_t value;  // when it reads
    bool reads;
  };
  // Reading stops at the first character that is no digit, so 12abc gives 12, and leading blanks
  // are skipped. 9223372036854775807 is the largest 64-bit value; one more overflows and throws,
  // as does a reply with no number.
  for (const Case& c : {Case{"12abc", 12, true}, Case{"  -7", -7, true}, Case{"9223372036854775807", INT64_MAX, true},
                        Case{"", 0, false}, Case{"abc", 0, false}, Case{"9223372036854775808", 0, false}}) {
    host().reply("FirebasePerformance_getLongMetric_t", c.reply);
    if (c.reads) {
      EXPECT_EQ(trace->getLongMetric("tiles"), c.value) << c.reply;
    } else {
      EXPECT_ANY_THROW(trace->getLongMetric("tiles")) << c.reply;
    }
  }
  EXPECT_EQ(host().lastMessage("FirebasePerformance_getLongMetric_t"), "tiles");
  EXPECT_EQ(plugins_.log.count("malformed host reply under tag FirebasePerformance_getLongMetric_t: abc",
                               zo::core::LogLevel::Error),
            1u);
}

TEST_F(FirebaseBridgesTest, DefaultsKeepTheirKindsInKeyOrder) {
  auto config = PluginManager::createPlugin<zo::firebase::remote_config::IBridge>();
  // Answers come back during the call in this mode, so the task is already done when startTask
  // returns.
  host().setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
  struct Case {
    zo::firebase::remote_config::Defaults defaults;
    const char* message;
  };
  // Keys are sorted whatever order they were given in, 2.0 stays a fraction instead of turning
  // into 2, and no defaults still send an empty object.
  for (const Case& c :
       {Case{{{"flag", true}, {"count", 3}, {"ratio", 0.5}, {"name", "n"}},
             R"({"defaults":{"count":3,"flag":true,"name":"n","ratio":0.5}})"},
        Case{{}, R"({"defaults":{}})"},
        Case{{{"whole", 2.0}, {"big", std::int64_t{1} << 40}}, R"({"defaults":{"big":1099511627776,"whole":2.0}})"}}) {
    EXPECT_TRUE(startTask(config->setDefaults(c.defaults))->done);
    EXPECT_EQ(host().lastMessage("FirebaseRemoteConfigBridgeSetDefaults"), c.message);
  }
}

TEST_F(FirebaseBridgesTest, AStoredTaskSendsItsOwnCopyOnlyWhenItRuns) {
  auto config = PluginManager::createPlugin<zo::firebase::remote_config::IBridge>();
  // The map dies when the lambda returns, before the task runs. Forty characters exceed the usual
  // small-string buffer, so a task holding just a reference would read freed memory.
  zo::core::Task<void> task = [&] {
    zo::firebase::remote_config::Defaults temporary{{"name", std::string(40, 'n')}};
    return config->setDefaults(temporary);
  }();
  EXPECT_TRUE(host().transcript().empty());
  auto probe = startTask(std::move(task));
  EXPECT_EQ(host().lastMessage("FirebaseRemoteConfigBridgeSetDefaults"),
            R"({"defaults":{"name":")" + std::string(40, 'n') + "\"}}");
  host().answerOldest("FirebaseRemoteConfigBridgeSetDefaults", "anything");
  EXPECT_TRUE(probe->done);
}

TEST_F(FirebaseBridgesTest, RemoteValuesDecodeByTheirKind) {
  auto config = PluginManager::createPlugin<zo::firebase::remote_config::IBridge>();
  // The first argument is the fetch timeout, the second the interval; the JSON lists them the
  // other way round because its keys are sorted.
  auto settings = startTask(config->setSettings(60, 3600));
  EXPECT_EQ(host().lastMessage("FirebaseRemoteConfigBridgeSetSettings"), R"({"fetchInterval":3600,"fetchTimeOut":60})");
  host().answerOldest("FirebaseRemoteConfigBridgeSetSettings", "");
  EXPECT_TRUE(settings->done);

  for (const auto& [reply, value] :
       std::vector<std::pair<std::string, bool>>{{"true", true}, {"1", false}, {"TRUE", false}}) {
    host().reply("FirebaseRemoteConfigBridgeGetBool", reply);
    EXPECT_EQ(config->getBool("flag"), value) << reply;
  }
  host().reply("FirebaseRemoteConfigBridgeGetLong", "12abc");
  EXPECT_EQ(config->getLong("count"), 12);
  host().reply("FirebaseRemoteConfigBridgeGetLong", "x");
  EXPECT_THROW(config->getLong("count"), std::invalid_argument);
  host().reply("FirebaseRemoteConfigBridgeGetDouble", " 0.25s");
  EXPECT_EQ(config->getDouble("ratio"), 0.25);
  // 1e400 is a well-formed number but exceeds the largest double, about 1.8e308, hence
  // out_of_range and not invalid_argument.
  host().reply("FirebaseRemoteConfigBridgeGetDouble", "1e400");
  EXPECT_THROW(config->getDouble("ratio"), std::out_of_range);
  EXPECT_EQ(config->getString("name"), "");
  EXPECT_EQ(host().lastMessage("FirebaseRemoteConfigBridgeGetString"), "name");
}

TEST_F(FirebaseBridgesTest, AFetchAnswerWithoutANumberEndsTheTaskWithAnError) {
  auto config = PluginManager::createPlugin<zo::firebase::remote_config::IBridge>();
  // An empty optional marks a reply that must raise an error. Status 0 is a present value, so the
  // if below tests for presence and not for a nonzero status. 4294967296 is 2^32, too large for a
  // 32-bit status.
  for (const auto& [reply, status] :
       std::vector<std::pair<std::string, std::optional<std::int32_t>>>{{"0", 0},
                                                                        {"-2", -2},
                                                                        {"3 throttled", 3},
                                                                        {"x", std::nullopt},
                                                                        {"", std::nullopt},
                                                                        {"4294967296", std::nullopt}}) {
    auto fetched = startTask(config->fetch(0));
    host().answerOldest("FirebaseRemoteConfigBridgeFetch", reply);
    // A bad reply also finishes the task; the error is held until get() rethrows it.
    ASSERT_TRUE(fetched->done) << reply;
    if (status) {
      EXPECT_EQ(fetched->get(), *status);
    } else {
      EXPECT_ANY_THROW(fetched->get()) << reply;
    }
  }
  EXPECT_EQ(host().lastMessage("FirebaseRemoteConfigBridgeFetch"), R"({"fetchInterval":0})");
  EXPECT_EQ(plugins_.log.count("malformed host reply under tag FirebaseRemoteConfigBridgeFetch: x (stoi)"), 1u);
}

}  // namespace
