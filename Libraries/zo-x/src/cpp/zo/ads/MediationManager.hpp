#pragma once

#include <zo/ads/AdResult.hpp>
#include <zo/ads/IAsyncHelper.hpp>

#include <memory>

namespace zo::ads {

/// Holds the one full-screen ad displayer that every full-screen ad of every network shares, so
/// that at most one full-screen ad shows in the whole process.
class MediationManager {
 public:
  /// The one instance, made on first use.
  static MediationManager& getInstance();

  const std::shared_ptr<IAsyncHelper<AdResult>>& getAdDisplayer() const;

  /// Ends the pending full-screen show, whichever ad of whichever network started it, with
  /// `result`: how a bridge closes a show that none of its ads holds (a show the host's own
  /// mediation ran). False, and nothing done, when no show is pending.
  bool endPendingShow(AdResult result) const;

 private:
  MediationManager();

  std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
};

}  // namespace zo::ads
