/*
 * Keeps three counters and a list of one-time grants in memory and mirrors them in one JSON file.
 * The constructor loads the file; changes then touch memory only, until persist writes counters
 * and grants together. Loading takes all of a file or none of it.
 */
#include "economy/Balances.hpp"

#include "utils/JSONUtils.hpp"

#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

// The position of an id here is its index in values_. The file is keyed by id, so its order does
// not depend on this one.
const std::array<const char*, 3> Balances::Ids = {"gem-currency-id", "hint-item-id", "shuffle-item-id"};

namespace {
constexpr const char* GrantsKey = "grants";
}  // namespace

Balances::Balances(const std::string& path) : file_(path) { load(); }

int Balances::indexOf(const std::string& id) {
  for (std::size_t i = 0; i < Ids.size(); ++i) {
    if (id == Ids[i]) return static_cast<int>(i);
  }
  return -1;
}

bool Balances::isBalanceId(const std::string& id) { return indexOf(id) >= 0; }

int Balances::get(const std::string& id) const {
  const int index = indexOf(id);
  return index < 0 ? 0 : values_[static_cast<std::size_t>(index)];
}

int Balances::add(const std::string& id, std::int64_t delta) {
  const int index = indexOf(id);
  if (index < 0) return 0;
  int& value = values_[static_cast<std::size_t>(index)];
  // The sum is made in 64 bits and then clamped: 3 with a delta of -5 gives 0, and 2147483640 with
  // a delta of 100 gives 2147483647.
  const std::int64_t next =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + delta, 0, std::numeric_limits<std::int32_t>::max());
  value = static_cast<int>(next);
  return value;
}

bool Balances::hasGrant(const std::string& id) const {
  return std::find(grants_.begin(), grants_.end(), id) != grants_.end();
}

void Balances::addGrant(const std::string& id) {
  // A repeated grant leaves the list as it is, so each id is written once.
  if (!hasGrant(id)) grants_.push_back(id);
}

std::string Balances::toJson() const {
  nlohmann::json root = nlohmann::json::object();
  for (std::size_t i = 0; i < Ids.size(); ++i) root[Ids[i]] = values_[i];
  if (!grants_.empty()) root[GrantsKey] = grants_;
  return root.dump();
}

bool Balances::persist() { return file_.write(toJson()); }

void Balances::load() {
  values_ = {};
  grants_.clear();
  if (!file_.exists()) return;
  const std::string text = file_.read();
  // Text nested deeper than the game's data files may be is unreadable, before it is parsed.
  const nlohmann::json root = engine::jsonNestsDeeperThan(text, JSONUtils::MaxNesting)
                                  ? nlohmann::json()
                                  : nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Failed parsing, an empty file or text nested too deeply gives a value that is not an object,
  // and so counts as unreadable.
  bool readable = root.is_object();
  // Values are gathered in locals, so one bad entry cannot leave half a file loaded.
  std::array<int, 3> values{};
  for (std::size_t i = 0; readable && i < Ids.size(); ++i) {
    auto it = root.find(Ids[i]);
    if (it == root.end()) continue;  // never set: 0
    // Fractions, strings, negative numbers and numbers above the 32-bit limit are refused rather
    // than clamped, and reject the whole file.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
      readable = false;
      break;
    }
    values[i] = it->get<int>();
  }
  std::vector<std::string> grants;
  if (readable) {
    auto it = root.find(GrantsKey);
    if (it != root.end()) {
      // A grants entry that is not an array of strings also rejects the balances read above.
      readable = it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& id) { return id.is_string(); });
      if (readable) grants = it->template get<std::vector<std::string>>();
    }
  }
  if (!readable) {
    engine::logWithPriority(engine::LogPriority::Error, "IAPManager",
                            "IAPManager : %s could not be read; kept as .corrupt, balances start at 0",
                            file_.getPath().c_str());
    file_.keepAsCorrupt();
    return;
  }
  values_ = values;
  grants_ = std::move(grants);
}
