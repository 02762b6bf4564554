// Tables whose entries disagree with their enumeration, one per TABLE_CASE: each must fail to
// compile, naming the table check (the CTest cases of ../CMakeLists.txt compile this file with
// -fsyntax-only and look for that name). Case 0 is a table that agrees and compiles.

#include <zo/core/TagTable.hpp>

#include <cstddef>

namespace {

enum Verb : std::size_t { Initialize, TrackScreen, LogEvent, Count };

#if TABLE_CASE == 0
const zo::core::TagTable<Verb> kTags{"Bridge", {{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}, {LogEvent, "LogEvent"}}};
#elif TABLE_CASE == 1
// Two entries swapped.
const zo::core::TagTable<Verb> kTags{"Bridge", {{Initialize, "Initialize"}, {LogEvent, "LogEvent"}, {TrackScreen, "TrackScreen"}}};
#elif TABLE_CASE == 2
// An enumerator without an entry.
const zo::core::TagTable<Verb> kTags{"Bridge", {{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}}};
#endif

}  // namespace

int main() { return kTags[Initialize].empty() ? 1 : 0; }
