// The runtime against the real JVM and the Java host.

#include <support/JvmEnvironment.hpp>
#include <support/SystemLogCapture.hpp>
#include <support/TaskProbe.hpp>

#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/IPlugin.hpp>
#include <zo/core/JniUtils.hpp>
#include <zo/core/Platform.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/PluginTraits.hpp>
#include <zo/core/Thread.hpp>

#include <engine/Director.hpp>
#include <engine/JniHelper.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <jni.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

using nlohmann::json;
using zo::core::PluginManager;
using zo::core::Thread;
using zo::testing::startTask;

namespace {

// Runs one engine frame on the calling thread. Answers that other threads have queued for the
// engine resolve here, not when the host delivers them.
void step() { engine::Director::getInstance()->step(1.0f / 60); }

// Most tests follow one path: startTask begins a request, host.tick lets the host deliver the
// answers that are due and returns how many there were, and step() resumes the waiting tasks.
// Leaving out step() after a queued answer leaves the task unfinished. The host control and the
// expectNoViolations switch are inherited.
class CoreJvmTest : public zo::testing::JvmTest {
 protected:
  zo::core::IMessageBridge& bridge = PluginManager::getBridge();
};

TEST_F(CoreJvmTest, TheHandshakeHandsTheActivityOverThenTheVersion) {
  std::vector<json> jni;
  for (const auto& entry : zo::testing::JvmEnvironment::startupTranscript()) {
    if (entry["dir"] == "jni") jni.push_back(entry);
  }
  // Fatal on failure, because the indexes below need two entries. More calls may follow them, so
  // the count has no upper bound.
  ASSERT_GE(jni.size(), 2u);
  EXPECT_EQ(jni[0]["kind"], "zo_staticSetActivity");
  EXPECT_EQ(jni[0]["message"], "HostActivity");
  EXPECT_EQ(jni[1]["kind"], "zo_staticInitializePlugins");
  EXPECT_EQ(jni[1]["message"], "2.10.3");
}

TEST_F(CoreJvmTest, AnAnswerFromAJavaThreadResolvesOnTheEngineThreadAtTheNextFrame) {
  std::thread::id resumedOn;
  // The coroutine reaches its captures through the closure object, so the closure is a named local
  // that outlives the suspended task. Calling a temporary lambda here would leave resumedOn
  // dangling after the first suspension.
  auto body = [&]() -> zo::core::Task<std::string> {
    std::string id = co_await zo::core::Platform::getDeviceId();
    resumedOn = std::this_thread::get_id();
    co_return id;
  };
  auto probe = startTask(body());
  EXPECT_EQ(host.tick(0), 1);  // delivered on "host-io": queued for the engine thread
  // The answer has already arrived on the host's thread. A task that was done by now would have
  // been resumed there instead of on the engine thread.
  EXPECT_FALSE(probe->done);
  step();
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), "sim-device-0001");
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  const auto reply = host.transcriptRaw().back();
  EXPECT_EQ(reply["dir"], "h2n");
  EXPECT_EQ(reply["thread"], "host-io");
  // The device id is a secret: masked in the printable transcript.
  EXPECT_EQ(host.transcript().back()["message"], "***0001");
}

TEST_F(CoreJvmTest, SecretsAreMaskedInThePrintableTranscriptOnly) {
  expectNoViolations = false;  // the plugins are not added here
  bridge.call("AdjustBridgeInitialize", R"({"environment":"sandbox","token":"abcdefghijkl"})");
  auto probe = startTask(bridge.callAsync("AppsFlyerBridgeInitialize", R"({"devKey":"0123456789xyz"})"));
  bridge.call("IronSourceBridgeInitialize", "secret-app-key-42");
  const std::string printed = host.printable();
  for (const char* secret : {"abcdefghijkl", "0123456789xyz", "secret-app-key-42"}) {
    EXPECT_EQ(printed.find(secret), std::string::npos) << secret;
  }
  // The mask keeps the last four characters, so "abcdefghijkl" prints as "***ijkl". Fields that
  // are not secret, such as the environment, stay readable.
  EXPECT_NE(printed.find("***ijkl"), std::string::npos);
  EXPECT_NE(printed.find("***9xyz"), std::string::npos);
  EXPECT_NE(printed.find("sandbox"), std::string::npos);
  EXPECT_EQ(host.lastMessage("AppsFlyerBridgeInitialize"), R"({"devKey":"0123456789xyz"})");
  // Answers the one asynchronous request made above, so that its task does not outlast the test.
  host.tick(0);
  step();
  EXPECT_TRUE(probe->done);
}

TEST_F(CoreJvmTest, TheCallbackCounterIsSharedAcrossTags) {
  auto first = startTask(bridge.callAsync("Platform_getDeviceId", ""));
  auto second = startTask(bridge.callAsync("Platform_getInstallReferrer", ""));
  const std::string a = host.lastCallbackTag("Platform_getDeviceId");
  const std::string b = host.lastCallbackTag("Platform_getInstallReferrer");
  // A callback tag is the request's tag followed by a number, so cutting off the tag's length
  // leaves the number. If the first ends in 12, the second must end in 13 although its tag
  // differs.
  const int n = std::stoi(a.substr(std::string("Platform_getDeviceId").size()));
  EXPECT_EQ(b, "Platform_getInstallReferrer" + std::to_string(n + 1));
  host.tick(0);
  step();
  EXPECT_TRUE(first->done);
  EXPECT_EQ(second->get(), "utm_source=sim&utm_medium=desktop");
}

TEST_F(CoreJvmTest, ASecondReplyIsLoggedAndDropped) {
  // The count below must be exactly one, so lines logged by earlier tests are removed first.
  engine::LogCapture::clear();
  host.script({{"tag", "Platform_getDeviceId"}, {"fault", "twice"}});
  auto probe = startTask(bridge.callAsync("Platform_getDeviceId", ""));
  // Both deliveries are counted, although the task can take only the first. The second finds no
  // handler under its callback tag, which is what gets logged.
  EXPECT_EQ(host.tick(0), 2);
  step();
  EXPECT_EQ(probe->get(), "sim-device-0001");
  const std::string callbackTag = host.lastCallbackTag("Platform_getDeviceId");
  EXPECT_EQ(engine::LogCapture::count(callbackTag + " doesn't exist!", 6), 1u);
  // The repeated answer, and a later one, hold the secret device id too: masked when printed.
  host.answer(callbackTag, "sim-device-0002");
  step();
  const std::string printed = host.printable();
  // The search text leaves out the last digit, so it would find either id, the one ending in 0001
  // or the one ending in 0002.
  EXPECT_EQ(printed.find("sim-device-000"), std::string::npos) << printed;
  EXPECT_NE(printed.find("***0002"), std::string::npos);
}

TEST_F(CoreJvmTest, FaultKnobsShapeTheAnswers) {
  const std::string tag = "Platform_getDeviceId";
  // A script shapes the request made after it, so each one is set just before its call. Requests
  // already made keep the fault they were given.
  host.script({{"tag", tag}, {"fault", "never"}});
  auto never = startTask(bridge.callAsync(tag, ""));
  const std::string neverTag = host.lastCallbackTag(tag);
  host.script({{"tag", tag}, {"fault", "hold"}});
  auto held = startTask(bridge.callAsync(tag, ""));
  const std::string heldTag = host.lastCallbackTag(tag);
  host.script({{"tag", tag}, {"fault", "malformed"}, {"text", "{oops"}});
  auto malformed = startTask(bridge.callAsync(tag, ""));
  host.script({{"tag", tag}, {"fault", "nonBmp"}, {"delay", 1.0}});
  auto late = startTask(bridge.callAsync(tag, ""));

  // Both kinds of silence can be seen from outside: the request that is never answered is listed
  // among the callbacks, and the held one is also listed under "held" until it is released.
  const auto pending = host.pending();
  EXPECT_NE(std::find(pending["callbacks"].begin(), pending["callbacks"].end(), neverTag), pending["callbacks"].end());
  EXPECT_EQ(pending["held"], json::array({heldTag}));
  host.tick(0);
  step();
  EXPECT_EQ(malformed->get(), "{oops");
  EXPECT_FALSE(never->done);
  EXPECT_FALSE(held->done);
  EXPECT_FALSE(late->done);
  EXPECT_EQ(host.release(heldTag), 1);
  // The late answer was scripted with a delay of 1.0, so the earlier tick of 0 left it alone and
  // this one makes it due.
  host.tick(1.0);
  step();
  EXPECT_EQ(held->get(), "sim-device-0001");
  // The nonBmp fault adds a character outside the basic plane to the usual answer; it takes four
  // bytes in UTF-8.
  EXPECT_EQ(late->get(), "sim-device-0001\xF0\x9F\x98\x80");
  bridge.callCpp(neverTag, "");  // the test ends the request the host never answers
}

TEST_F(CoreJvmTest, DeliveryModesChooseTheThreadOfTheAnswer) {
  const std::string tag = "Platform_getDeviceId";
  for (const char* mode : {"queued", "ui", "thread"}) {
    host.script({{"tag", tag}, {"mode", mode}});
    auto probe = startTask(bridge.callAsync(tag, ""));
    EXPECT_EQ(host.tick(0), 1) << mode;
    step();
    EXPECT_TRUE(probe->done) << mode;
    const auto reply = host.transcriptRaw().back();
    const std::string thread = reply["thread"];
    // Each mode has its own thread name in the transcript. Only the start of the name is compared
    // below, so a name that goes on after "host-t" matches as well.
    const std::string expected = std::string(mode) == "queued" ? "host-io"
                                 : std::string(mode) == "ui"   ? "ui"
                                                               : "host-t";
    EXPECT_EQ(thread.rfind(expected, 0), 0u) << mode << ": " << thread;
    EXPECT_EQ(reply["ui"].get<bool>(), std::string(mode) == "ui");
  }
}

TEST_F(CoreJvmTest, ARefusedMainThreadRequestReturnsFalse) {
  host.reset({{"ui", {{"refuseRunOnMainThread", true}}}});
  // False means that the host did not take the request, but the function is still queued. If it
  // stayed there, the next main-thread callback, perhaps in a later test, would run it in place of
  // its own function.
  EXPECT_FALSE(Thread::runOnMainThread([] {}));
  Thread::runMainThreadCallback();  // the test takes the function the host refused to run
}

TEST_F(CoreJvmTest, ARequestInAnotherJsonLayoutIsStillARequest) {
  std::string answer;
  // The number in this callback tag is picked by the test, not by the bridge's counter, so the
  // handler has to be registered by hand under the very same text.
  bridge.registerHandler([&answer](const std::string& m) { answer = m; }, "Platform_getDeviceId999999");
  // Spaces between tokens do not change what JSON means, so the host must still find the callback
  // tag in here and answer through it.
  bridge.call("Platform_getDeviceId", R"({ "message" : "", "callback_tag" : "Platform_getDeviceId999999" })");
  host.tick(0);
  step();
  EXPECT_EQ(answer, "sim-device-0001");
  // The handler refers to the local string, so it must not stay registered once the test returns.
  bridge.deregisterHandler("Platform_getDeviceId999999");
}

TEST_F(CoreJvmTest, AnInlineAnswerResolvesInsideTheCall) {
  host.script({{"tag", "Platform_getDeviceId"}, {"mode", "inline"}, {"reply", "now"}});
  auto probe = startTask(bridge.callAsync("Platform_getDeviceId", ""));
  // An inline answer arrives before callAsync returns, so neither tick nor step is needed.
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), "now");
}

TEST_F(CoreJvmTest, AnEmojiTravelsIntactBothWays) {
  // This character is four bytes in UTF-8 but a surrogate pair in a Java string. JNI's own
  // modified UTF-8 writes such a pair as two three-byte sequences, so passing the bytes through
  // the JNI string functions unconverted would not keep it intact.
  const std::string emoji = "\xF0\x9F\x98\x80";
  host.script({{"tag", "Echo_text"}, {"reply", "back " + emoji}});
  EXPECT_EQ(bridge.call("Echo_text", "out " + emoji), "back " + emoji);
  EXPECT_EQ(host.lastMessage("Echo_text"), "out " + emoji);
  // Through a JSON payload too: the host's answer parses as JSON.
  host.script({{"tag", "Platform_getViewSize"}, {"reply", "{\"height\":1,\"width\":2,\"note\":\"" + emoji + "\"}"}});
  // The JSON names the height first, but the pair holds the width first: height 1 and width 2 read
  // as (2, 1).
  EXPECT_EQ(zo::core::Platform::getViewSize(), std::make_pair(2, 1));
  expectNoViolations = false;  // "Echo_" has no route
}

// The host reads the request's message back exactly, whatever it holds (quotes, backslashes,
// control characters, non-ASCII and non-BMP text), and answers the same way.
TEST_F(CoreJvmTest, AnAsyncMessageOfEveryKindOfTextReachesTheHostIntact) {
  const std::string tag = "Platform_getDeviceId";
  // The first text is itself JSON with escapes, so wrapping it in a request must escape it a
  // second time, and the host must undo exactly one layer.
  for (const std::string& message :
       {std::string(R"({"a":"b\\c","d":"\"q\""})"), std::string("tab\tline\nbell\x07\x1F/"),
        std::string("caf\xC3\xA9 \xF0\x9F\x98\x80"), std::string("")}) {
    host.script({{"tag", tag}, {"mode", "inline"}, {"reply", message}});
    auto probe = startTask(bridge.callAsync(tag, message));
    EXPECT_EQ(host.lastMessage(tag), message);
    ASSERT_TRUE(probe->done);
    EXPECT_EQ(probe->get(), message);
  }
}

TEST_F(CoreJvmTest, HostFailuresReadAsEmptyReplies) {
  host.script({{"tag", "Platform_getVersionName"}, {"fault", "throw"}});
  host.script({{"tag", "Platform_getApplicationName"}, {"fault", "null"}});
  EXPECT_EQ(zo::core::Platform::getVersionName(), "");
  EXPECT_EQ(zo::core::Platform::getApplicationName(), "");
  JNIEnv* env = desktop::JvmHost::env();
  // With an exception still pending, most further JNI calls on this thread would be invalid, so a
  // failed call has to clear it before returning its empty text.
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(CoreJvmTest, StaticCallUtilitiesLookUpTheMethodAndFailSafely) {
  using zo::core::JniUtils;
  zo::testing::SystemLogCapture log;
  EXPECT_FALSE(JniUtils::callStaticBooleanMethod("com/zo/ThreadKt", "zo_isMainThread", "()Z"));
  EXPECT_EQ(JniUtils::callStaticObjectMethod("com/zo/Missing", "nothing", "()Ljava/lang/Object;"), nullptr);
  EXPECT_EQ(log.count("can not find class com/zo/Missing"), 1u);
  JniUtils::callStaticVoidMethod("com/zo/ThreadKt", "zo_missing", "()V");
  EXPECT_EQ(log.count("can not find static method zo_missing in com/zo/ThreadKt with signature ()V"), 1u);
  // Failed class and method lookups each leave a Java error pending in JNI. This shows that the
  // utilities cleared them after logging.
  EXPECT_FALSE(desktop::JvmHost::env()->ExceptionCheck());
}

// A descriptor table resolves its methods once and reports a missing class or method at every
// call that needs it; a Java exception raised by a call is cleared and read as Threw.
TEST_F(CoreJvmTest, DescriptorTablesCallTheirMethodsAndReportMissingOnes) {
  using engine::jni::CallStatus;
  using engine::jni::StaticMethods;
  using zo::core::JniUtils;
  // Count stands last and has no entry in the table; its value equals the number of methods before
  // it. A new method therefore goes in front of it.
  enum class ThreadMethod : std::size_t { IsMainThread, Missing, Count };
  static StaticMethods<ThreadMethod> thread{"com/zo/ThreadKt",
                                            {
                                                {ThreadMethod::IsMainThread, "zo_isMainThread", "()Z"},
                                                {ThreadMethod::Missing, "zo_missing", "()V"},
                                            },
                                            &JniUtils::reportMissing};
  enum class Nothing : std::size_t { Call, Count };
  static StaticMethods<Nothing> missingClass{
      "com/zo/Missing", {{Nothing::Call, "call", "()V"}}, &JniUtils::reportMissing};
  enum class BridgeMethod : std::size_t { StaticCall, Count };
  static StaticMethods<BridgeMethod> messageBridge{
      "com/zo/internal/MessageBridgeKt",
      {
          {BridgeMethod::StaticCall, "zo_staticCall", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
      }};

  zo::testing::SystemLogCapture log;
  JNIEnv* env = desktop::JvmHost::env();
  // Two rounds, because a missing method must be reported at every call: the log holds one line
  // after the first round and two after the second. A working method of the same table is called
  // in between to show that it is not affected.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(thread.call<void>(env, ThreadMethod::Missing).status, CallStatus::MethodMissing);
    EXPECT_EQ(log.count("can not find static method zo_missing in com/zo/ThreadKt with signature ()V"),
              static_cast<std::size_t>(i));
    const auto isMain = thread.call<jboolean>(env, ThreadMethod::IsMainThread);
    EXPECT_TRUE(isMain.ok());
    EXPECT_EQ(isMain.value, JNI_FALSE);  // the engine thread
  }
  EXPECT_EQ(missingClass.call<void>(env, Nothing::Call).status, CallStatus::ClassMissing);
  EXPECT_EQ(log.count("can not find class com/zo/Missing"), 1u);
  // Without an environment no call can be made, so a null one gives a status of its own, even for
  // a method that exists.
  EXPECT_EQ(thread.call<void>(nullptr, ThreadMethod::IsMainThread).status, CallStatus::NoEnv);

  host.script({{"tag", "Platform_getVersionName"}, {"fault", "throw"}});
  // The Java strings are temporaries. They live to the end of the full expression, so they are
  // still there while the call runs.
  const auto thrown = messageBridge.call<jstring>(
      env, BridgeMethod::StaticCall, JniUtils::toJavaString("Platform_getVersionName"), JniUtils::toJavaString(""));
  EXPECT_EQ(thrown.status, CallStatus::Threw);
  EXPECT_FALSE(thrown.value);
  EXPECT_FALSE(env->ExceptionCheck());
  // The same table entry is called again after the exception, which shows that one failed call
  // does not spoil the method for later ones.
  const auto reply = messageBridge.call<jstring>(
      env, BridgeMethod::StaticCall, JniUtils::toJavaString("Platform_getApplicationId"), JniUtils::toJavaString(""));
  ASSERT_TRUE(reply.ok());
  EXPECT_EQ(JniUtils::toString(env, reply.value.get()), "com.example.pairo");
}

TEST_F(CoreJvmTest, EveryPlatformQueryGetsTheHostsDefaults) {
  using zo::core::Platform;
  EXPECT_FALSE(Platform::isApplicationInstalled("com.other"));
  EXPECT_FALSE(Platform::openApplication("com.other"));
  EXPECT_EQ(Platform::getApplicationId(), "com.example.pairo");
  EXPECT_EQ(Platform::getApplicationName(), "Pairo Classic");
  EXPECT_EQ(Platform::getVersionName(), "1.0.0");
  EXPECT_EQ(Platform::getVersionCode(), "1");
  EXPECT_FALSE(Platform::isInstantApp());
  EXPECT_FALSE(Platform::isTablet());
  EXPECT_FLOAT_EQ(Platform::getDensity(), 2.0f);
  EXPECT_EQ(Platform::getViewSize(), std::make_pair(960, 640));
  EXPECT_EQ(Platform::getScreenSize(), std::make_pair(960, 640));
  const auto inset = Platform::getSafeInset();
  EXPECT_EQ(inset.left + inset.right + inset.top + inset.bottom, 0);
  EXPECT_TRUE(Platform::sendMail("a@b.c", "PairoClassic", "Hello Ravelight, "));
  Platform::showInstallPrompt("https://example.org", "ref");

  auto device = startTask(Platform::getDeviceId());
  auto connected = startTask(Platform::testConnection("example.org", 0.2f));
  auto referrer = startTask(Platform::getInstallReferrer());
  auto tracking = startTask(Platform::requestTrackingAuthorization());
  host.tick(0);
  step();
  EXPECT_EQ(device->get(), "sim-device-0001");
  EXPECT_TRUE(connected->get());
  EXPECT_EQ(referrer->get().utm_medium, "desktop");
  EXPECT_EQ(static_cast<int>(tracking->get()), 4);
  // The value 4 came without any message to the host, so this query is answered on the native side
  // although it is awaited like the others.
  EXPECT_TRUE(host.sent("Platform_requestTrackingAuthorization").empty());

  const auto log = host.state("Platform")["log"];
  // Only three of the calls above leave an entry, in call order: index 0 is the mail and index 2
  // the connection test.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]["keys"], 3);
  EXPECT_EQ(log[0]["subject"], "PairoClassic");
  // The timeout starts as a float, and 0.2f widened to double is about 0.200000003. Comparing with
  // the double 0.2 would fail.
  EXPECT_DOUBLE_EQ(log[2]["time_out"].get<double>(), static_cast<double>(0.2f));
}

TEST_F(CoreJvmTest, MainThreadWorkRunsInOrderOnTheUiThread) {
  std::vector<int> order;
  std::atomic<bool> allOnUi{true};
  std::promise<void> done;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Thread::runOnMainThread([&, i] {
      if (!Thread::isMainThread()) allOnUi = false;
      order.push_back(i);
      // Set after the push, by the last function queued. Waiting for it therefore covers all three
      // pushes, and it orders the ui thread's writes before this thread reads the plain vector.
      if (i == 2) done.set_value();
    }));
  }
  done.get_future().wait();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(allOnUi);
  EXPECT_FALSE(Thread::isMainThread());

  bool ran = false;
  zo::core::runOnUiThreadAndWait([&ran] { ran = Thread::isMainThread(); });
  EXPECT_TRUE(ran);
  EXPECT_THROW(zo::core::runOnUiThreadAndWait([] { throw std::runtime_error("ui failure"); }), std::runtime_error);
}

TEST_F(CoreJvmTest, DelayedCallbacksFiredOutOfOrderRunOnceEach) {
  // Parks delayed callbacks in the host, so that the test, not the delays, decides when each one
  // fires.
  host.reset({{"ui", {{"holdDelayed", true}}}});
  std::vector<std::string> order;
  Thread::runOnMainThreadDelayed([&] { order.push_back("first"); }, 0.5f);
  Thread::runOnMainThreadDelayed([&] { order.push_back("second"); }, 0.25f);
  const auto parked = host.pending()["delayed"];
  ASSERT_EQ(parked.size(), 2u);
  const int first = parked[0];
  // Ids follow the order of the requests, not of the delays: the function with 0.5 seconds was
  // asked for first and has the lower id.
  EXPECT_EQ(parked[1].get<int>(), first + 1);
  host.fireDelayed(first + 1);
  host.fireDelayed(first);
  // One more function on the ui thread: when it runs, both delayed ones have run.
  zo::core::runOnUiThreadAndWait([] {});
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST_F(CoreJvmTest, DelayedCallbacksFireOnHostTime) {
  std::atomic<int> ran{0};
  Thread::runOnMainThreadDelayed([&ran] { ++ran; }, 0.5f);
  // The first quarter leaves the function waiting and the second reaches 0.5 exactly, since these
  // values add up without rounding in binary. A callback is thus due when its time is reached, not
  // only once it has passed.
  EXPECT_EQ(host.tick(0.25), 0);
  EXPECT_EQ(host.tick(0.25), 1);  // tick waits until the callback has returned
  EXPECT_EQ(ran.load(), 1);
}

// A plugin that exists only in this test: counts what the host had seen when it was built.
namespace test_plugin {
// The interface type is the key for createPlugin: the traits below map it to the class to build
// and to the name under which the host counts it.
class IBridge : public zo::core::IPlugin {};
class Bridge : public IBridge {
 public:
  // Stays -1 until a bridge has been built, so a constructor that never ran cannot be mistaken for
  // a host count of 0 or 1.
  static inline int addedWhenBuilt = -1;
  // The member is a copy of the destroyer, so destroy() does not depend on how long the argument
  // lives.
  Bridge(zo::core::IMessageBridge&, zo::core::ILogger&, const Destroyer& destroyer) : destroyer_(destroyer) {
    // Asks the host during construction, because afterwards the order could not be told: 1 means
    // that the plugin was added before its bridge was built.
    addedWhenBuilt = zo::testing::ScriptedHost().state("AdColony")["added"];
  }
  void destroy() override { destroyer_(); }

 private:
  Destroyer destroyer_;
};
}  // namespace test_plugin

}  // namespace

// A specialization has to be declared in a namespace that encloses the primary template, so the
// unnamed namespace is closed around it. It must also come before the first createPlugin call for
// this interface.
template <>
struct zo::core::PluginTraits<test_plugin::IBridge> {
  using Bridge = test_plugin::Bridge;
  // Uses a name that the host already keeps state for, so adding and removing this plugin changes
  // the "added" count that the test reads.
  static constexpr PluginName name = PluginName::AdColony;
};

namespace {

TEST_F(CoreJvmTest, CreatePluginAddsThePluginBeforeTheBridgeAndDestroyRemovesIt) {
  auto plugin = PluginManager::createPlugin<test_plugin::IBridge>();
  EXPECT_EQ(test_plugin::Bridge::addedWhenBuilt, 1);
  plugin->destroy();
  EXPECT_EQ(host.state("AdColony")["added"], 0);
  std::vector<std::string> calls;
  for (const auto& entry : host.transcriptRaw()) {
    // Only direct JNI calls are collected, and the comparison is exact: one further add or remove
    // call would fail the test. An entry without a message contributes an empty text instead of
    // throwing.
    if (entry["dir"] == "jni") calls.push_back(entry["kind"].get<std::string>() + " " + entry.value("message", ""));
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"zo_staticAddPlugin AdColony", "zo_staticRemovePlugin AdColony"}));
}

TEST_F(CoreJvmTest, LogLevelsReachTheHost) {
  PluginManager::setLogLevel(zo::core::LogLevel::Assert);
  // The value 9 does not reach the host as it is: 0 is sent in its place, while Assert is sent as
  // 7.
  PluginManager::setLogLevel(static_cast<zo::core::LogLevel>(9));
  std::vector<std::string> levels;
  for (const auto& entry : host.transcriptRaw()) {
    if (entry["kind"] == "zo_staticSetLogLevel") levels.push_back(entry["message"]);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"7", "0"}));
}

// The host keeps the newest entries of its transcript (a run of a million calls would hold them
// all); a transcript file asks for the whole run. The runner's lines say how many were dropped.
TEST_F(CoreJvmTest, TheTranscriptKeepsTheNewestEntriesUpToItsLimit) {
  struct Case {
    json config;
    int calls;
    int kept;
  };
  // An empty configuration keeps 10,000 entries, a limit of 0 keeps everything, and naming a
  // transcript file lifts the default limit. The 30 calls that leave 30 entries also show that a
  // synchronous call with its reply is a single entry.
  const Case cases[] = {
      {{{"recordLimit", 5}}, 20, 5},
      {json::object(), 10'050, 10'000},
      {{{"recordLimit", 0}}, 30, 30},
      {{{"transcript", "unused.jsonl"}}, 10'050, 10'050},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config.dump());
    host.reset(c.config);
    for (int i = 0; i < c.calls; ++i) bridge.call("Platform_getVersionCode", std::to_string(i));
    const json raw = host.transcriptRaw();
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(c.kept));
    // Each message is the index of its call. With 20 calls and 5 entries kept, the oldest one left
    // is 15 and the newest is 19.
    EXPECT_EQ(raw.front()["message"], std::to_string(c.calls - c.kept));
    EXPECT_EQ(raw.back()["message"], std::to_string(c.calls - 1));
    // Sequence numbers show that the kept entries have no gap: five in a row differ by 4 from
    // first to last.
    EXPECT_EQ(raw.back()["seq"].get<long long>() - raw.front()["seq"].get<long long>(), c.kept - 1);
    const std::string lines = desktop::HostControl::transcriptLines();
    const std::string first = lines.substr(0, lines.find('\n'));
    if (c.kept < c.calls) {
      // The first line gives the number of lost entries, {"dropped":15} for 20 calls with 5 kept.
      // When nothing was lost the line is left out.
      EXPECT_EQ(first, R"({"dropped":)" + std::to_string(c.calls - c.kept) + "}");
    } else {
      EXPECT_EQ(lines.find("dropped"), std::string::npos);
    }
  }
}

// What the JVM prints on the standard output while `body` runs (-Xcheck:jni warns there).
template <class Body>
std::string jvmOutputDuring(Body body) {
  // Text still in the C buffer belongs to the time before body, so it has to leave through the
  // real output before the descriptor is switched.
  std::fflush(stdout);
  // An array rather than a pointer to a literal, because mkstemp writes the name it chose over the
  // X characters.
  char path[] = "/tmp/zo-jvm-stdout-XXXXXX";
  const int file = mkstemp(path);
  // Keeps the real output reachable, as dup2 is about to replace descriptor 1. The switch is made
  // on the descriptor because the JVM's output does not pass through this program's C++ streams.
  const int saved = dup(1);
  dup2(file, 1);
  body();
  // Flushed before switching back; otherwise text buffered during body would go to the real output
  // and be missing from the result.
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::string text;
  char buffer[4096];
  // The duplicated descriptors share one file position, which stands at the end after the writing,
  // so it is moved back before reading.
  lseek(file, 0, SEEK_SET);
  for (ssize_t n; (n = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(file);
  unlink(path);
  return text;
}

// Local references made per call must all be deleted: the engine thread never returns to Java,
// so a leaked one would stay for the life of the process. -Xcheck:jni warns as soon as the live
// references of a thread exceed its capacity; the first half shows that the warning is seen.
TEST_F(CoreJvmTest, AHundredThousandCallsLeaveNoLocalReferences) {
  JNIEnv* env = desktop::JvmHost::env();
  std::vector<jstring> leaked;
  const std::string warned = jvmOutputDuring([&] {
    // JNI promises room for only 16 local references unless more are requested, so 64 held at once
    // go well beyond that.
    for (int i = 0; i < 64; ++i) leaked.push_back(env->NewStringUTF("leak"));
    env->GetVersion();
  });
  // Deleted before the second half, where references left over from here could set off the same
  // warning.
  for (jstring s : leaked) env->DeleteLocalRef(s);
  // Stops the test here: if the warning cannot be seen when it is provoked, its absence below
  // would prove nothing.
  ASSERT_NE(warned.find("JNI local refs"), std::string::npos) << warned;

  const std::string output = jvmOutputDuring([&] {
    for (int i = 0; i < 100'000; ++i) bridge.call("Platform_getVersionCode", "");
  });
  // The message is cut to 2,000 characters, since a leak in each of 100,000 calls could print a
  // very long output.
  EXPECT_EQ(output.find("JNI local refs"), std::string::npos) << output.substr(0, 2000);
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
  EXPECT_EQ(bridge.call("Platform_getVersionCode", ""), "1");
}

}  // namespace
