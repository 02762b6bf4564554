/*
 * Follows a plugin from creation to removal, and the library from before start-up to after it.
 * createPlugin announces the plugin to the host and then builds its bridge object, which registers
 * an event handler; destroy removes the handler and calls the destroyer, which withdraws the
 * plugin from the host. The types in test_plugin make this order visible from inside a
 * constructor. The last tests deal with start-up, whose state is shared by the process and has to
 * be put back afterwards.
 */
#include <support/FakePluginManager.hpp>
#include <support/RecordingPluginHost.hpp>
#include <support/SystemLogCapture.hpp>

#include <zo/core/IPlugin.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/PluginTraits.hpp>
#include <zo/core/Thread.hpp>

#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>

#include <jni.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Call = zo::testing::RecordingPluginHost::Call;
using zo::core::PluginManager;

namespace test_plugin {

// A plugin that exists only here: registers one event handler, removes it on destroy.
class IBridge : public zo::core::IPlugin {
 public:
  virtual std::string ask() = 0;
};

class Bridge : public IBridge {
 public:
  // createPlugin builds the object itself, so a test cannot pass anything extra to the
  // constructor. These statics carry its wishes instead, and they have to be set back after use
  // because they outlive the test.
  static inline std::vector<Call>* hostCallsAtConstruction = nullptr;
  static inline const zo::testing::RecordingPluginHost* host = nullptr;
  static inline bool throwInConstructor = false;

  Bridge(zo::core::IMessageBridge& bridge, zo::core::ILogger& logger, const Destroyer& destroyer)
      : bridge_(bridge), logger_(logger), destroyer_(destroyer) {
    // The copy is taken before anything else, so it shows what the host had been told by the time
    // construction began.
    if (host && hostCallsAtConstruction) *hostCallsAtConstruction = host->calls();
    // Throws before the handler is registered, so a forced failure leaves nothing in the bridge's
    // table.
    if (throwInConstructor) throw std::runtime_error("constructor failed");
    // The handler captures this, so it must be removed before the object goes away; destroy() does
    // that. If the tag is taken, registerHandler throws and construction fails.
    bridge_.registerHandler([this](const std::string& m) { lastEvent = m; }, "TestBridgeEvent");
  }
  std::string ask() override { return bridge_.call("TestBridgeAsk", ""); }
  void destroy() override {
    // The handler goes first, so no event can reach the object once the destroyer has withdrawn
    // the plugin.
    bridge_.deregisterHandler("TestBridgeEvent");
    destroyer_();
  }

  std::string lastEvent;

 private:
  // The bridge and the logger are held by reference and have to outlive the plugin, while the
  // destroyer is a copy of its own.
  zo::core::IMessageBridge& bridge_;
  zo::core::ILogger& logger_;
  Destroyer destroyer_;
};

}  // namespace test_plugin

// Tells createPlugin which class to build for the interface and under which name to announce it.
template <>
struct zo::core::PluginTraits<test_plugin::IBridge> {
  using Bridge = test_plugin::Bridge;
  static constexpr PluginName name = PluginName::AdMob;
};

namespace {

TEST(PluginManagerTest, CreatePluginAnnouncesItBeforeTheBridgeIsBuiltAndDestroyWithdrawsIt) {
  zo::testing::FakePluginManager library;
  std::vector<Call> atConstruction;
  test_plugin::Bridge::host = &library.host;
  test_plugin::Bridge::hostCallsAtConstruction = &atConstruction;

  auto plugin = PluginManager::createPlugin<test_plugin::IBridge>();
  EXPECT_EQ(atConstruction, (std::vector<Call>{{"addPlugin", "AdMob"}}));
  EXPECT_TRUE(library.bridge.hasHandler("TestBridgeEvent"));

  library.bridge.reply("TestBridgeAsk", "answer");
  EXPECT_EQ(plugin->ask(), "answer");
  library.bridge.deliver("TestBridgeEvent", "event");
  // The downcast is valid because the traits above make Bridge the class that createPlugin builds
  // for IBridge.
  EXPECT_EQ(static_cast<test_plugin::Bridge&>(*plugin).lastEvent, "event");

  plugin->destroy();
  EXPECT_EQ(library.host.calls(), (std::vector<Call>{{"addPlugin", "AdMob"}, {"removePlugin", "AdMob"}}));
  EXPECT_FALSE(library.bridge.hasHandler("TestBridgeEvent"));
  // Both pointers refer to locals of this test. Left set, they would make the next constructor
  // write through a dangling pointer.
  test_plugin::Bridge::hostCallsAtConstruction = nullptr;
  test_plugin::Bridge::host = nullptr;
}

TEST(PluginManagerTest, AFailedBridgeWithdrawsThePluginAndTheErrorGoesOn) {
  zo::testing::FakePluginManager library;
  test_plugin::Bridge::throwInConstructor = true;
  EXPECT_THROW(PluginManager::createPlugin<test_plugin::IBridge>(), std::runtime_error);
  test_plugin::Bridge::throwInConstructor = false;
  // The failed constructor gave the caller no object to destroy, so createPlugin itself has to
  // take the announcement back before the exception goes on.
  EXPECT_EQ(library.host.calls(), (std::vector<Call>{{"addPlugin", "AdMob"}, {"removePlugin", "AdMob"}}));

  // A tag registered twice is the usual way a constructor fails.
  auto first = PluginManager::createPlugin<test_plugin::IBridge>();
  EXPECT_THROW(PluginManager::createPlugin<test_plugin::IBridge>(), std::runtime_error);
  // One removal comes from the forced failure and one from the duplicate tag. The first plugin is
  // still alive, so it has not been withdrawn yet.
  EXPECT_EQ(library.host.arguments("removePlugin").size(), 2u);
  first->destroy();
}

TEST(PluginManagerTest, LogLevelsReachTheHostAsPlatformPriorities) {
  zo::testing::FakePluginManager library;
  PluginManager::setLogLevel(zo::core::LogLevel::Assert);
  PluginManager::setLogLevel(zo::core::LogLevel::Verbose);
  PluginManager::setLogLevel(static_cast<zo::core::LogLevel>(9));
  // The host gets the priority as text: Assert is 7, Verbose is 2, and the unknown level 9 becomes
  // 0.
  EXPECT_EQ(library.host.arguments("setLogLevel"), (std::vector<std::string>{"7", "2", "0"}));
}

TEST(PluginManagerTest, UseBeforeStartUpIsAnAssertionAndALogicError) {
  engine::LogCapture::setEcho(false);
  engine::LogCapture::clear();
  // Only the host exists here, and the library has not been started. Each of the two calls below
  // raises one assertion, which gives the count of 2.
  zo::testing::RecordingPluginHost host;
  EXPECT_THROW(PluginManager::createPlugin<test_plugin::IBridge>(), std::logic_error);
  EXPECT_THROW(PluginManager::getBridge(), std::logic_error);
  EXPECT_EQ(engine::LogCapture::assertionCount(), 2u);
  // The check comes before the announcement, so the host never hears of a plugin that could not be
  // created.
  EXPECT_TRUE(host.calls().empty());
  engine::LogCapture::setEcho(true);
}

}  // namespace

// JNI finds a native method by its symbol name, in which _1 stands for an underscore: this is
// zo_callCppInternal of com.zo.PluginManagerKt. A changed name or signature would break the link
// to the Java side.
extern "C" void Java_com_zo_PluginManagerKt_zo_1callCppInternal(JNIEnv*, jclass, jstring, jstring);

namespace {

// A host message that comes before start-up waits for the engine thread; with no bridge by then
// it is logged and dropped. A null tag or message reads as "".
TEST(PluginManagerTest, AMessageBeforeStartUpIsQueuedThenDroppedWithALine) {
  engine::Director::getInstance()->reset();
  // This state is shared by the process as well, and an earlier test may have left a thread in it.
  zo::core::Thread::impl_.store(nullptr);
  zo::testing::SystemLogCapture log;
  Java_com_zo_PluginManagerKt_zo_1callCppInternal(nullptr, nullptr, nullptr, nullptr);
  // Nothing is logged yet: the message is only queued, and whether a bridge exists is decided when
  // the frame runs.
  EXPECT_EQ(log.lines().size(), 0u);
  engine::Director::getInstance()->step(1.0f / 60);
  // The two spaces after "tag" are intended: the null tag reads as an empty string between them.
  EXPECT_EQ(log.count("the library has not started, message of tag  dropped", zo::core::LogLevel::Error), 1u);
}

TEST(PluginManagerTest, StartUpHandsTheActivityOverThenTheVersionOnce) {
  zo::testing::SystemLogCapture log;
  zo::testing::RecordingPluginHost host;
  PluginManager::initializePlugins();
  EXPECT_EQ(host.calls(), (std::vector<Call>{{"setActivity", ""}, {"initializePlugins", "2.10.3"}}));
  EXPECT_TRUE(PluginManager::isStarted());
  EXPECT_TRUE(zo::core::Thread::isLibraryThread());
  // Kept to show that a second start does not build a new bridge, which would leave plugins with a
  // reference to the old one.
  zo::core::IMessageBridge* bridge = &PluginManager::getBridge();

  PluginManager::initializePlugins();
  EXPECT_EQ(host.calls().size(), 2u);
  EXPECT_EQ(&PluginManager::getBridge(), bridge);
  EXPECT_EQ(log.count("already started", zo::core::LogLevel::Error), 1u);
  // Undoes the start, which would otherwise stay in force for tests that run later in the same
  // process.
  PluginManager::resetForTesting();
}

}  // namespace
