// Tables whose entries disagree with their enumeration, one per TABLE_CASE: each must fail to
// compile, naming the table check (the CTest cases of ../CMakeLists.txt compile this file with
// -fsyntax-only and look for that name). Case 0 holds tables that agree and compile.

#include <zo/core/TagTable.hpp>

#include <engine/jni/StaticMethods.hpp>

#include <cstddef>

namespace {

enum Verb : std::size_t { Initialize, TrackScreen, LogEvent, Count };

enum class Method : std::size_t { Start, Tick, Count };

#if TABLE_CASE == 0
const zo::core::TagTable<Verb> kTags{
    "Bridge", {{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}, {LogEvent, "LogEvent"}}};
constinit engine::jni::StaticMethods<Method> methods{"com/zo/Host",
                                                     {{Method::Start, "start", "()V"}, {Method::Tick, "tick", "(D)I"}}};
#elif TABLE_CASE == 1
// Two entries swapped.
const zo::core::TagTable<Verb> kTags{
    "Bridge", {{Initialize, "Initialize"}, {LogEvent, "LogEvent"}, {TrackScreen, "TrackScreen"}}};
#elif TABLE_CASE == 2
// An enumerator without an entry.
const zo::core::TagTable<Verb> kTags{"Bridge", {{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}}};
#elif TABLE_CASE == 3
// A descriptor table of a Java class with two methods swapped.
const zo::core::TagTable<Verb> kTags{
    "Bridge", {{Initialize, "Initialize"}, {TrackScreen, "TrackScreen"}, {LogEvent, "LogEvent"}}};
constinit engine::jni::StaticMethods<Method> methods{"com/zo/Host",
                                                     {{Method::Tick, "tick", "(D)I"}, {Method::Start, "start", "()V"}}};
#endif

}  // namespace

int main() { return kTags[Initialize].empty() ? 1 : 0; }
