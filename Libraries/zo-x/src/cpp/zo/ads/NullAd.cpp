/*
 * Answers without any host: nothing is loaded, a load gives false and destroy changes nothing.
 */
#include <zo/ads/NullAd.hpp>

namespace zo::ads {

void NullAd::destroy() {}

bool NullAd::isLoaded() const { return false; }

core::Task<bool> NullAd::load() { co_return false; }

}  // namespace zo::ads
