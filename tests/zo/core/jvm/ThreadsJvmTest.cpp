// Host messages from many Java threads at once, over the real JVM; run again under
// ThreadSanitizer (tests/tsan.supp holds the races inside the JVM's own library).

#include <support/JvmEnvironment.hpp>

#include "host/JvmHost.hpp"

#include <zo/core/PluginManager.hpp>

#include <engine/Director.hpp>
#include <engine/JniHelper.hpp>

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>
#include <vector>

using zo::core::PluginManager;

namespace {

// Advances the engine by one frame; in this test it also drives dispatch, because queued messages
// reach the handler only while the engine thread steps.
void step() { engine::Director::getInstance()->step(1.0f / 60); }

class ThreadsJvmTest : public zo::testing::JvmTest {
 protected:
  zo::core::IMessageBridge& bridge = PluginManager::getBridge();
};

TEST_F(ThreadsJvmTest, EveryMessageOfEightJavaThreadsIsDispatchedOnceInOrderOnTheEngineThread) {
  constexpr int kThreads = 8;
  constexpr int kMessages = 100'000;
  // These locals have no lock. They rely on the handler running inside step() on this thread, so a
  // dispatch from a Java thread would also show up under ThreadSanitizer.
  std::vector<int> next(kThreads, 0);
  long long received = 0;
  bool outOfOrder = false;
  bool offThread = false;
  const auto engineThread = std::this_thread::get_id();
  bridge.registerHandler(
      [&](const std::string& message) {
        // A body reads sender, colon, index: "3:17" is message 17 of thread 3.
        const auto colon = message.find(':');
        const int sender = std::stoi(message.substr(0, colon));
        const int index = std::stoi(message.substr(colon + 1));
        // A gap or repeat sets the flag for good, then counting resumes from the index seen: 5
        // arriving when 4 was due leaves next at 6. A lost message can thus leave next correct at
        // the end, which is why received is checked too.
        if (index != next[sender]) outOfOrder = true;
        next[sender] = index + 1;
        if (std::this_thread::get_id() != engineThread) offThread = true;
        ++received;
      },
      "Storm_event");
  JNIEnv* env = desktop::JvmHost::env();
  jclass control = env->FindClass("com/zo/sim/HostControl");
  jmethodID flood = env->GetStaticMethodID(control, "flood", "(Ljava/lang/String;II)V");
  jstring tag = env->NewStringUTF("Storm_event");
  env->CallStaticVoidMethod(control, flood, tag, kThreads, kMessages);
  ASSERT_FALSE(engine::JniHelper::clearException(env));
  env->DeleteLocalRef(tag);
  env->DeleteLocalRef(control);
  // Frames until everything arrived; a lost message would leave the count short at the bound.
  for (long frame = 0; received < kThreads * kMessages && frame < 50'000'000; ++frame) step();
  // The handler captures this function's locals by reference, so it has to go before they do.
  bridge.deregisterHandler("Storm_event");
  EXPECT_EQ(received, static_cast<long long>(kThreads) * kMessages);
  EXPECT_FALSE(outOfOrder);
  EXPECT_FALSE(offThread);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kMessages);
}

}  // namespace
