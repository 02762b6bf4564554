#pragma once

// A constant table with one entry per enumerator, checked when the program is compiled: the
// tags of a message bridge, the methods of a Java class. Each entry names its enumerator in its
// `id` member, so a reader sees the pairing on the entry's own line:
//
//   enum Verb : std::size_t { Initialize, TrackScreen, Count };
//   struct Tag { Verb id; const char* name; };
//   constexpr engine::EnumTable<Tag> kTags{{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}};
//
// The enumeration's last enumerator is `Count`. The table has exactly one entry per enumerator
// before it, in the enumeration's order; a table that does not (an entry missing, one too many,
// two swapped) fails to compile at its definition, with a note naming
// `engine::detail::tableEntryDisagreesWithItsEnum`. A lookup is then plain indexing.

#include <array>
#include <cstddef>
#include <initializer_list>

namespace engine {

/// How many entries the table of an enumeration has: its `Count` enumerator.
template <class Id>
inline constexpr std::size_t enumCount = static_cast<std::size_t>(Id::Count);

namespace detail {
// Deliberately not constexpr: a constant evaluation that reaches it is not constant, so the
// compiler stops at the table whose entries disagree with their enumeration and names this.
inline void tableEntryDisagreesWithItsEnum() {}
}  // namespace detail

template <class Entry, std::size_t N = enumCount<decltype(Entry::id)>>
class EnumTable {
 public:
  using Id = decltype(Entry::id);

  consteval EnumTable(std::initializer_list<Entry> entries) {
    if (entries.size() != N) detail::tableEntryDisagreesWithItsEnum();
    std::size_t at = 0;
    for (const Entry& entry : entries) {
      if (static_cast<std::size_t>(entry.id) != at) detail::tableEntryDisagreesWithItsEnum();
      entries_[at++] = entry;
    }
  }

  constexpr const Entry& operator[](Id id) const { return entries_[static_cast<std::size_t>(id)]; }
  static constexpr std::size_t size() { return N; }
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

 private:
  std::array<Entry, N> entries_{};
};

}  // namespace engine
