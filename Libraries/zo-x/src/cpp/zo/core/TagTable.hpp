#pragma once

// The message tags of one user of the message bridge (a plugin bridge, the platform queries, the
// per-ad tags): a prefix and one name per enumerator, each tag the prefix followed directly by
// the name ("PlayBridge" + "SubmitScore"). The names are an engine::EnumTable of {id, name}
// entries, so a table that disagrees with its enumeration (ending in `Count`) does not compile.
// The tags are made once, with the table: keep it as a namespace-scope constant.
//
//   enum Verb : std::size_t { Initialize, TrackScreen, Count };
//   const zo::core::TagTable<Verb> kTags{
//       "FirebaseAnalyticsBridge",
//       {
//           {Initialize, "Initialize"},
//           {TrackScreen, "TrackScreen"},
//       },
//   };
//   bridge.call(kTags[TrackScreen], name);

#include <engine/EnumTable.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace zo::core {

template <class Id>
class TagTable {
 public:
  struct Entry {
    Id id;
    const char* name;
  };
  using Names = engine::EnumTable<Entry>;

  TagTable(std::string prefix, const Names& names) : prefix_(std::move(prefix)) {
    for (const Entry& entry : names) {
      const auto at = static_cast<std::size_t>(entry.id);
      names_[at] = entry.name;
      tags_[at] = prefix_ + entry.name;
    }
  }

  /// The prefix followed by the name of `id`.
  const std::string& operator[](Id id) const { return tags_[static_cast<std::size_t>(id)]; }
  const std::string& name(Id id) const { return names_[static_cast<std::size_t>(id)]; }
  const std::string& prefix() const { return prefix_; }
  static constexpr std::size_t size() { return Names::size(); }
  /// Every name and every tag, in the enumeration's order.
  const std::array<std::string, Names::size()>& names() const { return names_; }
  const std::array<std::string, Names::size()>& tags() const { return tags_; }

 private:
  std::string prefix_;
  std::array<std::string, Names::size()> names_;
  std::array<std::string, Names::size()> tags_;
};

}  // namespace zo::core
