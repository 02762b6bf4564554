/*
 * Both methods are empty: the task completes on its first run, and stopping has no state to
 * change.
 */
#include <zo/ads/NullRetrier.hpp>

namespace zo::ads {

core::Task<void> NullRetrier::process(const Operation&) { co_return; }

void NullRetrier::stop() {}

}  // namespace zo::ads
