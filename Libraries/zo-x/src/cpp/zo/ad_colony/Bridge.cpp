#include <zo/ad_colony/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::ad_colony {
namespace {

enum Verb : std::size_t { Initialize, Count };
const core::TagTable<Verb> kTags{
    "AdColonyBridge",
    {
        {Initialize, "Initialize"},
    },
};

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appId, const std::vector<std::string>& zoneIds) {
  // The payload is written now, from copies: the caller's texts may be gone when the task runs.
  nlohmann::json payload{{"appId", appId}, {"zoneIds", nlohmann::json::array()}};
  for (const auto& zone : zoneIds) payload["zoneIds"].push_back(zone);
  return bridge::asyncBool(bridge_, kTags[Initialize], bridge::compact(payload));
}

}  // namespace zo::ad_colony
