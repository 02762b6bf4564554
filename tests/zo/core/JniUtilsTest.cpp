/*
 * Looks up the JNIEnv for a thread against a fake VM and counts what the lookup costs. A
 * FakeJavaVM decides what GetEnv and AttachCurrentThread answer, engine::JniHelper holds the VM
 * pointer that JniUtils reads, and the counters of the fake are read after the thread has been
 * joined, because a detach happens only when the thread ends. The same set-up covers success,
 * failure and the time before a VM is set.
 */
#include <support/FakeJavaVM.hpp>
#include <support/SystemLogCapture.hpp>

#include <zo/core/JniUtils.hpp>

#include <engine/JniHelper.hpp>

#include <gtest/gtest.h>

#include <thread>

using zo::core::JniUtils;
using zo::testing::FakeJavaVM;

namespace {

// Each case runs on a fresh thread: the env cache lives as long as its thread.
template <class Body>
void onFreshThread(Body body) {
  std::thread thread(body);
  thread.join();
}

class JniUtilsTest : public ::testing::Test {
 protected:
  // The fake VMs are locals of the test bodies, so the process-wide pointer would dangle if it
  // were left set.
  void TearDown() override { engine::JniHelper::setJavaVM(nullptr); }
  zo::testing::SystemLogCapture log;
};

TEST_F(JniUtilsTest, TheEnvIsComputedOncePerThreadAndAThreadItAttachesIsDetachedOnceWhenItEnds) {
  struct Case {
    jint getEnvResult;
    int attaches;
    int detaches;
  };
  // JNI_OK means the thread is already attached, so nothing is attached or detached. JNI_EDETACHED
  // costs one attach, which the same thread has to pay back with one detach.
  for (const Case& c : {Case{JNI_OK, 0, 0}, Case{JNI_EDETACHED, 1, 1}}) {
    FakeJavaVM vm(c.getEnvResult);
    engine::JniHelper::setJavaVM(vm.vm());
    onFreshThread([&] {
      EXPECT_EQ(JniUtils::getEnv(), vm.env());
      EXPECT_EQ(JniUtils::getEnv(), vm.env());
      EXPECT_EQ(vm.detachCalls.load(), 0);  // not before the thread ends
    });
    // Two lookups on the thread made one GetEnv call, so the second was answered from the cache.
    EXPECT_EQ(vm.getEnvCalls.load(), 1) << c.getEnvResult;
    EXPECT_EQ(vm.attachCalls.load(), c.attaches) << c.getEnvResult;
    EXPECT_EQ(vm.detachCalls.load(), c.detaches) << c.getEnvResult;
  }
}

TEST_F(JniUtilsTest, SetVmWritesTheOneVmOfTheProcess) {
  FakeJavaVM vm(JNI_OK);
  JniUtils::setVm(vm.vm());
  EXPECT_EQ(JniUtils::getVm(), vm.vm());
  EXPECT_EQ(engine::JniHelper::getJavaVM(), vm.vm());
  onFreshThread([&] { EXPECT_EQ(engine::JniHelper::getEnv(), JniUtils::getEnv()); });
}

TEST_F(JniUtilsTest, FailuresAreLoggedAndCachedForTheThread) {
  struct Case {
    jint getEnvResult;
    bool attachSucceeds;
    const char* line;
  };
  const Case cases[] = {
      {JNI_EDETACHED, false, "failed to get the environment using AttachCurrentThread!"},
      {JNI_EVERSION, true, "JNI interface version 1.4 not supported!"},
      {JNI_ERR, true, "failed to get the environment using GetEnv!"},
  };
  for (const auto& c : cases) {
    FakeJavaVM vm(c.getEnvResult, c.attachSucceeds);
    engine::JniHelper::setJavaVM(vm.vm());
    log.clear();
    onFreshThread([&] {
      EXPECT_EQ(JniUtils::getEnv(), nullptr);
      EXPECT_EQ(JniUtils::getEnv(), nullptr);
    });
    // The null result is cached too: two failing lookups give one GetEnv call and one log line,
    // not two.
    EXPECT_EQ(vm.getEnvCalls.load(), 1) << c.line;
    EXPECT_EQ(vm.detachCalls.load(), 0) << c.line;
    ASSERT_EQ(log.lines().size(), 1u) << c.line;
    EXPECT_EQ(log.lines()[0].text,
              std::string("JNIEnv *zo::core::(anonymous namespace)::getEnvInternal(JavaVM *): ") + c.line);
    EXPECT_EQ(log.lines()[0].level, zo::core::LogLevel::Error);
  }
}

TEST_F(JniUtilsTest, WithoutAVmThereIsNoEnvAndNothingIsCached) {
  FakeJavaVM vm(JNI_OK);
  onFreshThread([&] {
    // Both lookups run on one thread. If the null of the first were cached, the second would still
    // fail after the VM is set.
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniUtils::getEnv(), nullptr);
    engine::JniHelper::setJavaVM(vm.vm());
    EXPECT_EQ(JniUtils::getEnv(), vm.env());
  });
  EXPECT_EQ(JniUtils::toString(nullptr), "");
}

}  // namespace
