/*
 * A plain flag decides capping; locks do not nest, so one unlock undoes several.
 */
#include <zo/ads/LockCapper.hpp>

namespace zo::ads {

bool LockCapper::isCapped() const { return locked_; }

void LockCapper::cap() {}

void LockCapper::lock() { locked_ = true; }

void LockCapper::unlock() { locked_ = false; }

}  // namespace zo::ads
