#pragma once

#include <string>
#include <unordered_map>

namespace zo::ad_mob {

/// The view identifiers of a native-ad layout, sent as the JSON object "identifiers".
using NativeAdLayout = std::unordered_map<std::string, std::string>;

}  // namespace zo::ad_mob
