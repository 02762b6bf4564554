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

 private:
  MediationManager();

  std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
};

}  // namespace zo::ads
