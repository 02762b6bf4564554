#pragma once

#include <span>
#include <string_view>

namespace fuzz {

/// One reader of outside data under fuzzing. `run` feeds it one input and checks its oracle where
/// one exists (a round trip, an independent reference), throwing OracleFailure when the oracle
/// does not hold. What the reader throws by contract is caught inside `run`; any other exception
/// is a failure as well. The inputs of fuzz/corpus/<name>/ are replayed by a unit test.
struct Target {
  std::string_view name;
  void (*run)(std::string_view input);
};

/// Every target, in a fixed order.
std::span<const Target> targets();
/// The target of that name, or null.
const Target* findTarget(std::string_view name);
/// Runs the target on one input in the shared Environment, and cleans up after it however it
/// ends (what it throws goes on).
void runInput(const Target& target, std::string_view input);

}  // namespace fuzz
