/*
 * Exercises the item store through its public calls and compares balances, notifications and the
 * JSON file it writes. The stores are opened on one file name in the fixture's writable folder, so
 * opening another one stands for restarting the game. Most tests plug in a handler that turns
 * notifications into lines of text, which makes their order easy to compare. The last test uses
 * GStoreEventHandler instead and observes the engine events and analytics records that result.
 */
#include "ServicesFixture.hpp"
#include "game/support/RecordingAnalytics.hpp"

#include "economy/IAPManager.hpp"

#include <zo/core/ServiceLocator.hpp>

#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the notifications in order.
class RecordingHandler final : public GStoreEventHandler {
 public:
  // Keeps a reference to the caller's list, so the list must outlive the handler and the manager
  // that owns it.
  explicit RecordingHandler(std::vector<std::string>& log) : log_(log) {}
  void onCurrencyBalanceChanged(const std::string& id, int balance, int added) override {
    // The line holds the new balance and then the signed change: paying 15 out of 15 gems gives
    // "currency gem-currency-id 0 -15".
    log_.push_back("currency " + id + " " + std::to_string(balance) + " " + std::to_string(added));
  }
  void onGoodBalanceChanged(const std::string& id, int balance, int added) override {
    log_.push_back("good " + id + " " + std::to_string(balance) + " " + std::to_string(added));
  }
  void onItemPurchased(const std::string& id, int amount) override {
    log_.push_back("purchased " + id + " " + std::to_string(amount));
  }

 private:
  std::vector<std::string>& log_;
};

class EconomyTest : public servicestest::ServicesFixture {
 protected:
  // Each call builds a separate manager that reads the same file, and all of them append to the
  // one log_. The managers are locals of the test bodies, so they are gone before log_ is.
  std::unique_ptr<IAPManager> open() {
    return std::make_unique<IAPManager>(writable(Balances::FileName), std::make_unique<RecordingHandler>(log_));
  }
  std::vector<std::string> log_;
};

TEST_F(EconomyTest, BuyingAPackTakesGemsThenGivesGoodsAndPersistsOnce) {
  auto economy = open();
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 0);
  economy->giveItem(IAPManager::GemId, 15);
  log_.clear();
  // Counting starts after the gift, which may have written the file itself. The purchase changes
  // two balances and must still add exactly one write.
  const int writesBefore = writes(writable(Balances::FileName));

  EXPECT_TRUE(economy->canBuy("hint_pack_1_item_id"));
  EXPECT_TRUE(economy->buyItem("hint_pack_1_item_id"));
  // The price goes first (15 - 15 = 0), then the contents arrive (0 + 1 = 1), and the purchase is
  // announced last. The goods line names the item inside the pack; only the last line names the
  // pack.
  EXPECT_EQ(log_, (std::vector<std::string>{"currency gem-currency-id 0 -15", "good hint-item-id 1 1",
                                            "purchased hint_pack_1_item_id 1"}));
  EXPECT_EQ(writes(writable(Balances::FileName)), writesBefore + 1);
  EXPECT_EQ(readFile(writable(Balances::FileName)), R"({"gem-currency-id":0,"hint-item-id":1,"shuffle-item-id":0})");

  log_.clear();
  // One gem short of the price of 15. The three buyItem calls below fail for different reasons:
  // too few gems, an id that is itself the currency, and an unknown id. None of them may change a
  // balance or notify the handler.
  economy->giveItem(IAPManager::GemId, 14);
  EXPECT_FALSE(economy->canBuy("hint_pack_1_item_id"));
  EXPECT_FALSE(economy->buyItem("hint_pack_1_item_id"));
  EXPECT_FALSE(economy->buyItem("gem-currency-id"));
  EXPECT_FALSE(economy->buyItem("no-such-item"));
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 14);
  EXPECT_EQ(engine::LogCapture::count("IAPManager : "), 3u);
  EXPECT_EQ(log_.size(), 1u);  // only the give
}

TEST_F(EconomyTest, BalancesSaturateAndPacksGiveTheirContents) {
  auto economy = open();
  economy->giveItem(IAPManager::GemId, 3);
  // Taking more than is held stops at zero: 3 - 5 gives 0, not -2.
  economy->takeItem(IAPManager::GemId, 5);
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 0);
  // Giving or taking a pack moves its contents. This one adds 25 hints, so the number in the id is
  // not the amount; two of the next pack then remove 2 x 10, which leaves 5.
  economy->giveItem("hint-pack-30-item-id", 1);
  EXPECT_EQ(economy->getItemBalance(IAPManager::HintId), 25);
  economy->takeItem("hint-pack-10-item-id", 2);
  EXPECT_EQ(economy->getItemBalance(IAPManager::HintId), 5);
  economy->giveItem(IAPManager::ShuffleId, INT_MAX);
  // A plain int addition would overflow here, which is undefined behaviour; the balance has to
  // stay at INT_MAX.
  economy->giveItem(IAPManager::ShuffleId, INT_MAX);
  EXPECT_EQ(economy->getItemBalance(IAPManager::ShuffleId), INT_MAX);
  // The gem balance is 0 at this point, and a negative gift must not push it below that.
  economy->giveItem(IAPManager::GemId, -4);
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 0);
  log_.clear();
  economy->giveItem("unknown", 5);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(economy->getItemBalance("unknown"), 0);

  std::string reason;
  // A price of -1 means that the item cannot be priced in currency. The reason pointer is
  // optional: the call for the unknown id leaves it out.
  EXPECT_EQ(economy->getCurrencyPrice(IAPManager::GemId, &reason), -1);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(economy->getCurrencyPrice("unknown"), -1);
  EXPECT_EQ(economy->getCurrencyPrice("shuffle-pack-40-item-id"), 800);
  EXPECT_EQ(economy->getCurrencyPrice(IAPManager::HintId), 40);
}

TEST_F(EconomyTest, BalancesSurviveARestartAndADamagedStoreIsKeptAside) {
  // Another process gives the first-launch gift and ends at once, without running any destructor.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto economy = open();
    // Each gift has to be in the file without any later flush, since _exit skips destructors and
    // leaves stdio buffers unwritten.
    economy->giveItem(IAPManager::GemId, 5);
    economy->giveItem(IAPManager::HintId, 1);
    economy->giveItem(IAPManager::ShuffleId, 1);
    ::_exit(0);
  }
  int status = -1;
  // The parent waits so that it reads the file only after the child's last write, and checks the
  // status so that a crashed child is not mistaken for lost balances.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  {
    auto economy = open();
    EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 5);
    EXPECT_EQ(economy->getItemBalance(IAPManager::HintId), 1);
    EXPECT_EQ(economy->getItemBalance(IAPManager::ShuffleId), 1);
  }
  // Well-formed JSON with a valid gem balance of 5, but 32 arrays deep under "x". It has to be
  // rejected as a whole, so the 5 is not used either.
  const std::string nested = R"({"gem-currency-id":5,"x":)" + std::string(32, '[') + std::string(32, ']') + "}";
  for (const std::string& damaged : {std::string("{\"gem-currency-id\":"), std::string(R"({"gem-currency-id":-3})"),
                                     std::string(R"({"gem-currency-id":"5"})"), std::string("[]"), nested}) {
    writeFile(writable(Balances::FileName), damaged);
    auto economy = open();
    EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 0) << damaged;
    // The rejected text is kept unchanged beside the store. Each round compares the same file with
    // its own text, so a copy kept earlier is replaced by the newer one.
    EXPECT_EQ(readFile(writable(Balances::FileName) + ".corrupt"), damaged);
  }
}

TEST_F(EconomyTest, AOneTimeGrantIsGivenWithItsMarkInOneWriteAndNeverAgain) {
  {
    auto economy = open();
    const int writesBefore = writes(writable(Balances::FileName));
    // Goods and mark belong in the same write. With two writes, a process killed in between would
    // leave either goods without a mark, to be given again, or a mark without goods.
    EXPECT_TRUE(
        economy->giveOnce("gift", {{IAPManager::GemId, 5}, {IAPManager::HintId, 1}, {IAPManager::ShuffleId, 1}}));
    EXPECT_EQ(writes(writable(Balances::FileName)), writesBefore + 1);
    EXPECT_EQ(readFile(writable(Balances::FileName)),
              R"({"gem-currency-id":5,"grants":["gift"],"hint-item-id":1,"shuffle-item-id":1})");
    EXPECT_EQ(log_, (std::vector<std::string>{"currency gem-currency-id 5 5", "good hint-item-id 1 1",
                                              "good shuffle-item-id 1 1"}));
  }
  // A process killed after that write and before anything else: the next one gives nothing.
  log_.clear();
  auto economy = open();
  // The name alone decides: the list of items differs from the first grant, yet the answer is
  // still false and no notification is raised.
  EXPECT_FALSE(economy->giveOnce("gift", {{IAPManager::GemId, 5}}));
  EXPECT_EQ(economy->getItemBalance(IAPManager::GemId), 5);
  EXPECT_TRUE(log_.empty());
  economy->giveItem(IAPManager::GemId, 1);  // other changes keep the mark
  // Each open() reads the file afresh, so these answers come from the stored mark and not from the
  // memory of the manager above. A different name is a separate grant.
  EXPECT_FALSE(open()->giveOnce("gift", {{IAPManager::GemId, 5}}));
  EXPECT_TRUE(open()->giveOnce("another", {{IAPManager::HintId, 2}}));

  for (const std::string damaged :
       {R"({"gem-currency-id":5,"grants":"gift"})", R"({"gem-currency-id":5,"grants":[1]})"}) {
    // A "grants" value that is not a list of texts spoils the whole store: the valid 5 gems next
    // to it are given up as well and the balance starts at 0.
    writeFile(writable(Balances::FileName), damaged);
    EXPECT_EQ(open()->getItemBalance(IAPManager::GemId), 0) << damaged;
    EXPECT_EQ(readFile(writable(Balances::FileName) + ".corrupt"), damaged);
  }
}

TEST_F(EconomyTest, ThePurchaseRaisesTheBalanceEventsInOrderAndReportsToAnalytics) {
  auto economy = std::make_unique<IAPManager>(writable(Balances::FileName), std::make_unique<GStoreEventHandler>());
  auto* events = engine::Director::getInstance()->getEventDispatcher();
  std::vector<std::string> seen;
  for (const char* name : {GStoreEventHandler::CurrencyBalanceChanged, GStoreEventHandler::ItemBalanceChanged}) {
    events->addCustomEventListener(name, [&seen, name](engine::EventCustom*) { seen.push_back(name); });
  }
  auto analytics = std::make_shared<gametest::RecordingAnalytics>();
  zo::core::ServiceLocator::impl_.provide<AnalyticsManager>(analytics);
  economy->giveItem(IAPManager::GemId, 15);
  economy->buyItem("shuffle_pack_1_item_id");  // 20 gems: refused, no event
  EXPECT_TRUE(economy->buyItem("hint_pack_1_item_id"));
  // The currency event comes twice, once for the gift of 15 and once for paying the price. The two
  // event names differ in hyphens and underscores, and both have to match exactly.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"event-vendo-currency-balance-changed", "event-vendo-currency-balance-changed",
                                      "event_vendo_item_balance_changed"}));
  // The gift is not reported. Both records come from the purchase: the 15 gems spent, then the
  // pack received.
  ASSERT_EQ(analytics->events.size(), 2u);
  auto text = [&](std::size_t i, const char* key) { return std::get<std::string>(analytics->events[i].at(key)); };
  EXPECT_EQ(text(0, "action"), "track_iap");
  EXPECT_EQ(text(0, "sink_type"), "sink_gem");
  EXPECT_EQ(text(0, "value"), "15");
  EXPECT_EQ(text(1, "action"), "track_item");
  EXPECT_EQ(text(1, "source_type"), "source_hint");
  // Analytics names the pack that was bought, while the balance notification for the same purchase
  // names the item inside it.
  EXPECT_EQ(text(1, "iap_name"), "hint_pack_1_item_id");
  EXPECT_EQ(text(1, "value"), "1");
  // The listeners hold a reference to the local list seen, and the dispatcher outlives this test,
  // so they must be removed before the list goes away.
  for (const char* name : {GStoreEventHandler::CurrencyBalanceChanged, GStoreEventHandler::ItemBalanceChanged}) {
    events->removeCustomEventListeners(name);
  }
}

}  // namespace
