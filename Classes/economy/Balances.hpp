#pragma once

// The three persistent balances of the economy (gems, hints, shuffles), kept in one JSON file of
// the writable folder: {"gem-currency-id":N,"hint-item-id":N,"shuffle-item-id":N}, with
// "grants":["<id>",...] once a one-time grant has been given (the grant's mark and the balances it
// gave are then one write, so no kill can give it twice).
//
// Balances stay within 0 .. INT32_MAX: changes saturate at both ends. A missing file means all
// balances are 0; a file that does not read is kept as "<file>.corrupt" and the balances start at 0.
// The file is written on the engine thread (a purchase is on disk before it is answered).
// Not a singleton, so a test can restart it from its file.

#include <engine/DurableFile.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Balances {
 public:
  static constexpr const char* FileName = "vandrel_economy.json";
  static const std::array<const char*, 3> Ids;

  /// Opens (and reads) the store at `path`.
  explicit Balances(const std::string& path);

  static bool isBalanceId(const std::string& id);
  /// 0 for an id that is not a balance.
  int get(const std::string& id) const;
  /// Adds `delta` (which may be negative), saturating; the new balance. Not yet persisted.
  int add(const std::string& id, std::int64_t delta);
  /// Whether the one-time grant `id` has been given.
  bool hasGrant(const std::string& id) const;
  /// Marks the one-time grant `id` as given. Not yet persisted.
  void addGrant(const std::string& id);
  /// Writes every balance; false when the write failed (it is then retried on later frames).
  bool persist();

  std::string toJson() const;

 private:
  static int indexOf(const std::string& id);
  void load();

  engine::DurableFile file_;
  std::array<int, 3> values_{};
  std::vector<std::string> grants_;
};
