/*
 * Checks the helpers that tie a subscription or a clean-up action to a lifetime. An
 * ObserverManager hands out ids and dispatches events, an ObserverHandle collects removal actions
 * and runs them on clear or destruction, and an ObserverBinder connects the two. ScopeGuard and
 * ServiceLocator are covered for the same concern: an action that has to run once, at the right
 * moment. The callbacks write into locals of the tests, which therefore have to outlive the
 * handles and guards.
 */
#include <zo/core/IService.hpp>
#include <zo/core/ObserverBinder.hpp>
#include <zo/core/ObserverHandle.hpp>
#include <zo/core/ObserverManager.hpp>
#include <zo/core/ScopeGuard.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using zo::core::ObserverHandle;
using zo::core::ObserverManager;

namespace {

struct Observer {
  std::function<void()> onEvent;
};

TEST(ObserverManagerTest, IdsCountUpAndAreNeverReused) {
  ObserverManager<Observer> manager;
  EXPECT_EQ(manager.addObserver({}), 0);
  EXPECT_EQ(manager.addObserver({}), 1);
  EXPECT_TRUE(manager.removeObserver(0));
  EXPECT_FALSE(manager.removeObserver(0));
  // Id 0 is free again, yet the next id is 2. A stale id can therefore never remove someone else's
  // observer.
  EXPECT_EQ(manager.addObserver({}), 2);
}

TEST(ObserverManagerTest, DispatchSurvivesCallbacksThatChangeTheTable) {
  ObserverManager<Observer> manager;
  std::vector<int> called;
  std::vector<int> ids(3);
  for (int i = 0; i < 3; ++i) {
    ids[i] = manager.addObserver({[&, i] {
      // Recorded before the size check, so the check is true just for the observer that is called
      // first, whichever of the three that is.
      called.push_back(i);
      // The first one called removes every other observer and adds new ones (a rehash).
      if (called.size() == 1) {
        for (int other = 0; other < 3; ++other) {
          if (other != i) manager.removeObserver(ids[other]);
        }
        // A 100 in the result would mean that an added observer ran in the same dispatch.
        // Insertions like these can invalidate iterators, so the dispatch cannot rely on walking
        // the live table.
        for (int k = 0; k < 50; ++k) manager.addObserver({[&called] { called.push_back(100); }});
      }
    }});
  }
  manager.dispatchEvent([](const Observer& o) { o.onEvent(); });
  EXPECT_EQ(called.size(), 1u);  // removed observers are skipped, added ones wait for the next dispatch
}

TEST(ObserverHandleTest, ClearRunsRemovalsNewestFirstOnce) {
  std::vector<int> order;
  ObserverHandle handle;
  for (int i = 0; i < 3; ++i) handle.add([&order, i] { order.push_back(i); });
  EXPECT_TRUE(order.empty());  // growing the vector fires nothing early
  handle.clear();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  // The actions were used up by the first clear, so the count stays at 3.
  handle.clear();
  EXPECT_EQ(order.size(), 3u);

  {
    ObserverHandle scoped;
    scoped.add([&order] { order.push_back(9); });
  }
  EXPECT_EQ(order.back(), 9);
}

TEST(ObserverBinderTest, TheHandleRemovesTheSubscription) {
  ObserverManager<Observer> manager;
  int calls = 0;
  {
    ObserverHandle handle;
    // The binder is a temporary that is gone after this line. The subscription lives on, because
    // its removal is stored in the handle.
    zo::core::ObserverBinder<Observer>(handle, manager).addObserver({[&calls] { ++calls; }});
    manager.dispatchEvent([](const Observer& o) { o.onEvent(); });
  }
  manager.dispatchEvent([](const Observer& o) { o.onEvent(); });
  EXPECT_EQ(calls, 1);
}

TEST(ScopeGuardTest, AMovedGuardRunsOnceFromItsNewPlace) {
  int runs = 0;
  {
    zo::core::ScopeGuard first([&runs] { ++runs; });
    // The moved-from guard must give up its action; otherwise both destructors would run it and
    // the count would be 2.
    zo::core::ScopeGuard second(std::move(first));
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(runs, 1);
}

struct IGreeter : zo::core::IService {
  virtual std::string name() const = 0;
};

struct Greeter : IGreeter {
  Greeter(std::string n, int& destroyed) : n_(std::move(n)), destroyed_(destroyed) {}
  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override { ++destroyed_; }
  std::string name() const override { return n_; }
  std::string n_;
  // Refers to a counter in the test, so the counter has to outlive the service.
  int& destroyed_;
};

TEST(ServiceLocatorTest, ProvidingAgainDestroysTheFirstService) {
  // The locator is shared by the process, and the next line relies on nothing having provided an
  // IGreeter yet.
  auto& locator = zo::core::ServiceLocator::impl_;
  EXPECT_EQ(locator.getService<IGreeter>(), nullptr);
  int firstDestroyed = 0;
  int secondDestroyed = 0;
  locator.provide<IGreeter>(std::make_shared<Greeter>("first", firstDestroyed));
  EXPECT_EQ(locator.getService<IGreeter>()->name(), "first");
  locator.provide<IGreeter>(std::make_shared<Greeter>("second", secondDestroyed));
  EXPECT_EQ(firstDestroyed, 1);
  EXPECT_EQ(secondDestroyed, 0);
  EXPECT_EQ(locator.getService<IGreeter>()->name(), "second");
  locator.getService<IGreeter>().reset();
}

}  // namespace
