/*
 * Completes a show with Failed, so a full-screen waterfall moves on to its next item.
 */
#include <zo/ads/NullFullScreenAd.hpp>

namespace zo::ads {

core::Task<AdResult> NullFullScreenAd::show() { co_return AdResult::Failed; }

}  // namespace zo::ads
