/*
 * Checks how typed items travel as text between zo::set and zo::get and the registered handlers. A
 * DataInfo type fixes an item's id and value type, DataTraits turns the value into text and back,
 * and handlers see just id, key and text. Handlers join a registry shared by the whole process
 * when constructed and leave it when destroyed, so each test keeps its own as locals.
 */
#include <zo/core/DataHandler.hpp>
#include <zo/core/DataInfo.hpp>

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// An in-memory handler that answers reads of what it stored.
struct MemoryHandler {
  // Both callbacks capture this, so the object has to stay where it was built; a copy or move
  // would leave them pointing at the old one.
  explicit MemoryHandler(int priority) : handler(priority) {
    handler.setCallback(
        zo::DataHandler::SetCallback([this](unsigned long id, const std::string& key, const std::string& value) {
          values[{id, key}] = value;
        }));
    handler.setCallback(
        zo::DataHandler::GetCallback([this](unsigned long id, const std::string& key, std::string& value) {
          // Counted before the lookup, so a miss counts as well: the tests use this to tell
          // whether a handler was asked at all.
          ++reads;
          auto it = values.find({id, key});
          if (it == values.end()) return false;
          value = it->second;
          return true;
        }));
  }
  zo::DataHandler handler;
  std::map<std::pair<unsigned long, std::string>, std::string> values;
  int reads = 0;
};

class DataItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogCapture::setEcho(false);
    engine::LogCapture::clear();
  }
};

TEST_F(DataItemsTest, TypedItemsRoundTripThroughTheRegistry) {
  MemoryHandler store(0);
  zo::set<zo::DataInfo<1, bool>>(true);
  zo::set<zo::DataInfo<2, int>>(-42);
  zo::set<zo::DataInfo<3, long>>(1234567890123L);
  zo::set<zo::DataInfo<4, std::string>>(std::string("vi"));
  // Arguments after the value are formatted into the key: 12 and "_x" give "12_x", while items
  // without a format use the empty key.
  zo::set<zo::DataInfo<5, int, zo::DataFormat<int, std::string>>>(7, 12, std::string("_x"));

  EXPECT_EQ(store.values.at({1, ""}), "1");
  EXPECT_EQ(store.values.at({5, "12_x"}), "7");
  EXPECT_TRUE((zo::get<zo::DataInfo<1, bool>>()));
  EXPECT_EQ((zo::get<zo::DataInfo<2, int>>()), -42);
  EXPECT_EQ((zo::get<zo::DataInfo<3, long>>()), 1234567890123L);
  EXPECT_EQ((zo::get<zo::DataInfo<4, std::string>>()), "vi");
  EXPECT_EQ((zo::get<zo::DataInfo<5, int, zo::DataFormat<int, std::string>>>(12, std::string("_x"))), 7);
}

TEST_F(DataItemsTest, ReadsStopAtTheFirstAnswerInPriorityOrderAndWritesReachEveryHandler) {
  // Built in the reverse of their priority order, so the result can't come from registration
  // order; the lower number is asked first.
  MemoryHandler late(5);
  MemoryHandler early(0);
  late.values[{9, ""}] = "5";
  early.values[{9, ""}] = "0";
  EXPECT_EQ((zo::get<zo::DataInfo<9, int>>()), 0);
  EXPECT_EQ(late.reads, 0);

  zo::set<zo::DataInfo<9, int>>(3);
  EXPECT_EQ(early.values.at({9, ""}), "3");
  EXPECT_EQ(late.values.at({9, ""}), "3");

  // A handler with only a set callback never answers; moving a handler changes who is asked first.
  zo::DataHandler writeOnly(-1);
  writeOnly.setCallback(zo::DataHandler::SetCallback([](unsigned long, const std::string&, const std::string&) {}));
  late.values[{9, ""}] = "8";
  // The order is now late (-5), writeOnly (-1), early (0). Late answers 8 at once, so early.reads
  // stays at the 1 left by the first get.
  late.handler.setPriority(-5);
  EXPECT_EQ((zo::get<zo::DataInfo<9, int>>()), 8);
  EXPECT_EQ(early.reads, 1);
  EXPECT_EQ(engine::LogCapture::assertionCount(), 0u);
}

TEST_F(DataItemsTest, HandlersChangedDuringADispatchAreReportedAndNeverCalledAfterTheyGo) {
  // Priority 1 puts the victim after the killer, so it is still waiting for its turn in the
  // dispatch when it is destroyed.
  auto victim = std::make_unique<MemoryHandler>(1);
  std::unique_ptr<zo::DataHandler> added;
  zo::DataHandler killer(0);
  killer.setCallback(zo::DataHandler::SetCallback([&](unsigned long, const std::string&, const std::string&) {
    victim.reset();                                // removal during a dispatch
    added = std::make_unique<zo::DataHandler>(2);  // registration during a dispatch
  }));
  zo::set<zo::DataInfo<1, int>>(1);
  // One assertion for the removal and one for the registration; both still take effect.
  EXPECT_EQ(engine::LogCapture::assertionCount(), 2u);
  EXPECT_EQ(victim, nullptr);

  // The registry is consistent afterwards: the new handler is asked, the old one is gone.
  bool askedNew = false;
  // The killer has no get callback, so the read passes over it to the added handler at priority 2.
  added->setCallback(zo::DataHandler::GetCallback([&](unsigned long, const std::string&, std::string& value) {
    askedNew = true;
    value = "4";
    return true;
  }));
  EXPECT_EQ((zo::get<zo::DataInfo<1, int>>()), 4);
  EXPECT_TRUE(askedNew);
}

TEST_F(DataItemsTest, CodecsAcceptAndRefuseAsSpecified) {
  EXPECT_TRUE(zo::DataTraits<bool>::load("1"));
  EXPECT_FALSE(zo::DataTraits<bool>::load("0"));
  // Just "0" and "1" are booleans: no words, padding or leading zeros, and empty text is refused
  // rather than read as false.
  for (const char* bad : {"", "true", "01", " 1", "yes"}) {
    try {
      zo::DataTraits<bool>::load(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "DataTraits<bool>");
    }
  }
  // Integers are read leniently: leading blanks are skipped and reading stops at the first
  // character that isn't a digit. Text with no number at all throws.
  EXPECT_EQ(zo::DataTraits<int>::load("12abc"), 12);
  EXPECT_EQ(zo::DataTraits<int>::load("  -7"), -7);
  EXPECT_THROW(zo::DataTraits<int>::load("abc"), std::invalid_argument);
  EXPECT_THROW(zo::DataTraits<int>::load("99999999999"), std::out_of_range);
  EXPECT_EQ(zo::DataTraits<unsigned int>::load("4294967295"), 4294967295u);
  // 4294967296 is one above the largest 32-bit unsigned value. "-1" must be refused too, not
  // wrapped round to a large positive number.
  for (const char* bad : {"4294967296", "-1"}) {
    try {
      zo::DataTraits<unsigned int>::load(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "data_traits_unsigned_int");
    }
  }
  // The stored text needs enough digits to give back exactly the same double, since the comparison
  // has no tolerance.
  EXPECT_EQ(zo::DataTraits<double>::load(zo::DataTraits<double>::store(0.1)), 0.1);
}

TEST_F(DataItemsTest, FloatsGivenToIntegerItemsAreTruncatedAndNeverUndefined) {
  MemoryHandler store(0);
  // Fractions are cut toward zero, so -0.5 becomes "0". Converting NaN or an out-of-range double
  // to an integer is undefined in C++, so these must be caught before the cast: NaN gives 0 and
  // ±1e30 the nearest limit of long.
  const std::vector<std::pair<double, std::string>> cases = {
      {2.9, "2"},
      {-2.9, "-2"},
      {-0.5, "0"},
      {12.9, "12"},
      {std::nan(""), "0"},
      {1e30, std::to_string(std::numeric_limits<long>::max())},
      {-1e30, std::to_string(std::numeric_limits<long>::min())},
  };
  for (const auto& [value, text] : cases) {
    zo::set<zo::DataInfo<15, long>>(value);
    EXPECT_EQ(store.values.at({15, ""}), text) << value;
  }
  zo::set<zo::DataInfo<16, long>>(12.9f);
  EXPECT_EQ(store.values.at({16, ""}), "12");
}

}  // namespace
