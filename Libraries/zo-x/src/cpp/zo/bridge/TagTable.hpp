#pragma once

// The message tags of one plugin bridge: a prefix and one tag per verb, each the prefix followed
// directly by the verb ("PlayBridge" + "SubmitScore"). A bridge keeps its table as a namespace-scope
// constant, built when the library loads, and indexes it with its own verb enumeration:
//
//   enum Verb : std::size_t { Initialize, TrackScreen, VerbCount };
//   const zo::bridge::TagTable<VerbCount> kTags{"FirebaseAnalyticsBridge", {"Initialize", "TrackScreen"}};
//   bridge.call(kTags[TrackScreen], name);

#include <array>
#include <cstddef>
#include <string>

namespace zo::bridge {

template <std::size_t N>
class TagTable {
 public:
  TagTable(const char* prefix, const std::array<const char*, N>& verbs) : prefix_(prefix) {
    for (std::size_t i = 0; i < N; ++i) {
      verbs_[i] = verbs[i];
      tags_[i] = prefix_ + verbs[i];
    }
  }

  const std::string& operator[](std::size_t verb) const { return tags_.at(verb); }
  const std::string& prefix() const { return prefix_; }
  const std::string& verb(std::size_t verb) const { return verbs_.at(verb); }
  static constexpr std::size_t size() { return N; }
  const std::array<std::string, N>& tags() const { return tags_; }

 private:
  std::string prefix_;
  std::array<std::string, N> verbs_;
  std::array<std::string, N> tags_;
};

}  // namespace zo::bridge
