#pragma once

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/services/GenericAd.hpp>

#include <string>

namespace zo::services {

/// The configured full-screen ad: the capped, retried loading of `GenericAd` plus the rules for
/// showing. A show is refused while the display capper is capped (5), when the connection test
/// fails (6) or when the ad is still not loaded after a short wait (7); after every show the
/// wrapped ad gets one fresh load, and only a completed show caps the display capper.
class GenericFullScreenAd : public ads::IFullScreenAd, public GenericAd {
 public:
  /// The connection test's time-out, sent to the host with the request.
  static constexpr float ConnectionTimeOut = 0.2f;
  /// How long a missing ad is given to load.
  static constexpr float MissingAdWait = 0.1f;

  GenericFullScreenAd(const std::shared_ptr<ads::IFullScreenAd>& ad, const std::shared_ptr<ads::ICapper>& displayCapper,
                      const std::shared_ptr<ads::ICapper>& loadCapper, const std::shared_ptr<ads::IRetrier>& retrier);

  core::Task<ads::AdResult> show() override;

  /// Whether the host can reach the connection-test host name within `timeOut` seconds; the host
  /// applies the time-out.
  static core::Task<bool> testConnection(float timeOut);

  /// The connection-test host until the game sets its own: a public name reserved for examples,
  /// which resolves and answers, and which is no one's product.
  static constexpr const char* DefaultConnectionTestHost = "example.com";

  /// The public web host the connection test asks the host to reach (a setting). The game sets it
  /// at start-up, before its first full-screen show; a request already under way keeps the name
  /// it was sent with.
  static const std::string& getConnectionTestHost();
  static void setConnectionTestHost(const std::string& hostName);

 private:
  static core::Task<void> wait(float seconds);
  static core::Task<void> testConnectionInto(bool& connected, float timeOut);

  std::shared_ptr<ads::IFullScreenAd> fullScreenAd_;
  std::shared_ptr<ads::ICapper> displayCapper_;
};

}  // namespace zo::services
