/*
 * Gives one message to the general object reader and to the four ad-event readers, then holds
 * their answers against each other. The object reader decides the path: when it refuses the
 * message, the ad readers must all come back empty. Otherwise the member readers are checked
 * against the parsed object, and then serve as the reference for the ad readers.
 */
#include <fuzz/OracleFailure.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/bridge/Codec.hpp>

#include <cstdint>
#include <string>

#include "Runs.hpp"

namespace fuzz {

// Oracles: an event that reads writes a text that reads to the same object; each member reader
// answers exactly for a member of its kind; the ad events' readers agree with the member readers.
void runHostEvents(std::string_view input) {
  const std::string message(input);
  const auto object = zo::bridge::readObject(message);
  const auto codeMessage = zo::ads::AdEventReader::readCodeMessage(message);
  const auto adIdMessage = zo::ads::AdEventReader::readAdIdMessage(message);
  const auto adIdRewarded = zo::ads::AdEventReader::readAdIdRewarded(message);
  const auto adId = zo::ads::AdEventReader::readAdId(message);
  if (!object) {
    expect(!codeMessage && !adIdMessage && !adIdRewarded && !adId, "an unreadable event gives no ad event");
    return;
  }
  expect(object->is_object(), "an event is an object");
  expect(zo::bridge::readObject(object->dump()) == object, "an event written again reads the same");
  for (const char* key : {"code", "message", "ad_id", "rewarded"}) {
    const auto member = object->find(key);
    // A missing key leaves `member` at end(), so `present` is tested before `member` is looked
    // into.
    const bool present = member != object->end();
    expect(zo::bridge::readString(*object, key).has_value() == (present && member->is_string()), "a text member reads");
    expect(zo::bridge::readBool(*object, key).has_value() == (present && member->is_boolean()),
           "a boolean member reads");
    const auto whole = zo::bridge::readInteger(*object, key);
    if (whole) {
      // The kind is checked as well as the value, because nlohmann compares 3 and 3.0 as equal.
      expect(member->is_number_integer() && nlohmann::json(*whole) == *member, "a whole number reads as itself");
    } else {
      // 9223372036854775807 must be read, while 9223372036854775808 fits only the unsigned kind
      // and may be refused, as may 3.5, a text or a missing key.
      expect(!present || !member->is_number_integer() ||
                 (member->is_number_unsigned() && member->get<std::uint64_t>() > INT64_MAX),
             "only a whole number beyond int64 is refused");
    }
  }
  const auto adIdMember = zo::bridge::readString(*object, "ad_id");
  expect(adId == adIdMember, "the ad id is the text member");
  // A missing or non-boolean "rewarded" counts as false here.
  if (adIdRewarded)
    expect(adIdRewarded->rewarded == zo::bridge::readBool(*object, "rewarded").value_or(false), "rewarded");
  if (codeMessage) {
    const auto code = zo::bridge::readInteger(*object, "code");
    expect(code && *code == codeMessage->code, "the code is the whole-number member");
  }
}

}  // namespace fuzz
