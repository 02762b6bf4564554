/*
 * Creates the shared displayer once, together with its process-wide owner, and lets a caller end
 * whatever show is pending on it.
 */
#include <zo/ads/AsyncHelper.hpp>
#include <zo/ads/MediationManager.hpp>

namespace zo::ads {

MediationManager::MediationManager() : displayer_(std::make_shared<AsyncHelper<AdResult>>()) {}

MediationManager& MediationManager::getInstance() {
  static MediationManager instance;
  return instance;
}

const std::shared_ptr<IAsyncHelper<AdResult>>& MediationManager::getAdDisplayer() const { return displayer_; }

bool MediationManager::endPendingShow(AdResult result) const {
  // resolve may be called only while an operation is pending.
  if (!displayer_->isProcessing()) {
    return false;
  }
  displayer_->resolve(result);
  return true;
}

}  // namespace zo::ads
