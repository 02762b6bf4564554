/*
 * Lets several coroutines await one shared operation and records who runs when. The caller that
 * finds the helper idle runs its processor, and callers that arrive before resolve() just wait for
 * the same result. On resolve() the first caller's finalizer runs, the helper turns idle, and the
 * waiters resume in arrival order. A throwing processor takes another path: the error goes to the
 * waiters and the finalizer is skipped.
 */
#include <support/TaskProbe.hpp>
#include <zo/ads/AsyncHelper.hpp>
#include <zo/ads/MediationManager.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zo::ads {
namespace {

using zo::testing::startTask;

// Callers hold this by reference across their suspension, so it must outlive them.
struct Journal {
  std::vector<std::string> entries;
};

/// Awaits one `process` and writes what happened into the journal.
core::CompleteAsynchronously caller(IAsyncHelper<AdResult>& helper, Journal& journal, std::string name,
                                    std::function<void(AdResult)> then = {}) {
  // Both callbacks are locals of the coroutine, so they live in its frame and last through the
  // co_await below. They copy the name but share the journal.
  IAsyncHelper<AdResult>::Processor processor = [&journal, name] { journal.entries.push_back(name + " processor"); };
  IAsyncHelper<AdResult>::Finalizer finalizer = [&journal, name](const AdResult&) {
    journal.entries.push_back(name + " finalizer");
  };
  const AdResult result = co_await helper.process(processor, finalizer);
  // The state is read in the first step after resuming, which proves that the helper is idle
  // before a waiter runs. The number is the enum value: 0 Failed, 1 ClosedWithoutReward, 2
  // Completed.
  journal.entries.push_back(name + " resumed " + std::to_string(static_cast<int>(result)) +
                            (helper.isProcessing() ? " processing" : " idle"));
  if (then) {
    then(result);
  }
}

TEST(AsyncHelperTest, JoinedCallersShareOneOperationAndResumeInArrivalOrder) {
  AsyncHelper<AdResult> helper;
  Journal journal;
  caller(helper, journal, "first");
  caller(helper, journal, "second");
  EXPECT_TRUE(helper.isProcessing());

  helper.resolve(AdResult::Completed);

  // No "second processor" or "second finalizer" appears: a joined caller's callbacks are not used.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"first processor", "first finalizer", "first resumed 2 idle",
                                                       "second resumed 2 idle"}));
  EXPECT_FALSE(helper.isProcessing());
}

TEST(AsyncHelperTest, ACallerResumedByResolveStartsAnOperationOfItsOwn) {
  AsyncHelper<AdResult> helper;
  Journal journal;
  // The callback runs inside resolve(), so "next" starts while that call is still on the stack. It
  // must open a new operation instead of taking the Failed result, hence the second resolve()
  // below.
  caller(helper, journal, "first", [&](AdResult) { caller(helper, journal, "next"); });

  helper.resolve(AdResult::Failed);
  EXPECT_TRUE(helper.isProcessing());
  helper.resolve(AdResult::ClosedWithoutReward);

  EXPECT_EQ(journal.entries, (std::vector<std::string>{"first processor", "first finalizer", "first resumed 0 idle",
                                                       "next processor", "next finalizer", "next resumed 1 idle"}));
}

TEST(AsyncHelperTest, ATaskNeverAwaitedDoesNothing) {
  AsyncHelper<AdResult> helper;
  bool ran = false;
  {
    // The task is lazy: its body starts when it is awaited, so dropping it here runs no processor
    // and leaves no operation open.
    auto task = helper.process([&] { ran = true; }, {});
  }
  EXPECT_FALSE(ran);
  EXPECT_FALSE(helper.isProcessing());
}

TEST(AsyncHelperTest, AProcessorMayResolveInline) {
  AsyncHelper<bool> helper;
  for (int round = 0; round < 3; ++round) {
    // The result arrives before the caller has begun to wait and must not be lost. The rounds
    // expect true, false, true, so a value left over from the round before would show.
    auto probe = startTask(helper.process([&] { helper.resolve(round % 2 == 0); }, {}));
    ASSERT_TRUE(probe->done);
    EXPECT_EQ(probe->value, round % 2 == 0);
    EXPECT_FALSE(helper.isProcessing());
  }
}

TEST(AsyncHelperTest, AThrowingProcessorFailsEveryWaiterAndLeavesTheHelperIdle) {
  AsyncHelper<AdResult> helper;
  // Declared out here because the processor below fills it and the checks need it after the
  // processor has thrown.
  std::shared_ptr<zo::testing::TaskProbe<AdResult>> joined;
  // The second caller joins from inside the processor, before it throws.
  auto first = startTask(helper.process(
      [&] {
        joined = startTask(helper.process([] { FAIL() << "a joined processor ran"; }, {}));
        throw std::range_error("not UTF-8");
      },
      [](const AdResult&) { FAIL() << "the finalizer of a failed operation ran"; }));

  ASSERT_TRUE(first->done);
  ASSERT_TRUE(first->error);
  ASSERT_TRUE(joined && joined->done);
  EXPECT_TRUE(joined->error);
  EXPECT_FALSE(helper.isProcessing());

  // Empty callbacks are accepted. The new operation stays open until resolve(), so the earlier
  // error has left nothing behind.
  auto next = startTask(helper.process({}, {}));
  EXPECT_TRUE(helper.isProcessing());
  helper.resolve(AdResult::Completed);
  EXPECT_EQ(next->value, AdResult::Completed);
}

TEST(AsyncHelperTest, EveryFullScreenAdSharesOneDisplayer) {
  const auto& displayer = MediationManager::getInstance().getAdDisplayer();
  ASSERT_TRUE(displayer);
  EXPECT_EQ(displayer.get(), MediationManager::getInstance().getAdDisplayer().get());
  // The displayer belongs to a singleton, so a show left pending by an earlier test in the same
  // process would show up here.
  EXPECT_FALSE(displayer->isProcessing());
}

}  // namespace
}  // namespace zo::ads
